// The tests of CSV lists that save a data file use the data sets of the CSV tests.
#include "csv/csv_fixture.cpp"
