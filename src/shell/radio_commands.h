#pragma once

// The commands that concern the radio itself, with their questions.

namespace radio {

class frmMain;

void readFromRadio(frmMain& window);
void writeToRadio(frmMain& window);
void ReadRMGDataFromRadio(frmMain& window);

void chooseModelAndBand(frmMain& window);
void showAprsReports(frmMain& window);
void showBootPicture(frmMain& window);
void showStandbyPicture(frmMain& window);

} // namespace radio
