// Precompiled for the tests. Every file still includes what it uses.
#include "../../cmake/widget_headers.h"
#include "printers.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
