#include "ostrel/DataEditor.h"
#include "OstrelFixture.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

using ostrel::DataEditor;

namespace {
struct OrderCase
{
    const char* name;
    QStringList inIndex;
    QStringList listed;
};

class ListOrder : public OstrelFixture, public ::testing::WithParamInterface<OrderCase>
{
};

QByteArray indexOf(const QStringList& names)
{
    QByteArray index;
    for (const QString& name : names)
        index += '"' + name.toUtf8() + "\",1,1\r\n";
    return index;
}
} // namespace

TEST_P(ListOrder, IsAlphabeticalWithoutRegardToCase)
{
    writeDatabase(indexOf(GetParam().inIndex), "x\r\n");
    DataEditor editor(temp.path());
    QString whyNot;
    ASSERT_TRUE(editor.load(&whyNot)) << whyNot.toStdString();
    EXPECT_EQ(editor.names(), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListOrder,
    ::testing::Values(
        OrderCase{"Letters", {"zeta", "Alpha", "beta"}, {"Alpha", "beta", "zeta"}},
        // Names equal but for case keep their index order; duplicates stay.
        OrderCase{"CaseTiesAndDuplicates", {"b", "B", "a", "b", "A"}, {"a", "A", "b", "B", "b"}},
        OrderCase{"SatelliteEntries",
                  {"25544 ISS (ZARYA)", "07530 OSCAR 7 (AO-7)", " Hubble", "iss"},
                  {" Hubble", "07530 OSCAR 7 (AO-7)", "25544 ISS (ZARYA)", "iss"}},
        OrderCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class DataEditorTest : public OstrelFixture
{
};

// Without a list read from the index there is nothing to rewrite the database from: an empty
// list must never empty the database.
TEST_F(DataEditorTest, WithoutAListNothingIsChanged)
{
    writeDatabase("\"A\",1,4\r\n", "aaa\r\n");
    DataEditor editor(temp.path());
    for (const bool listedFirst : {false, true}) {
        if (listedFirst) {
            QString whyNot;
            ASSERT_TRUE(editor.load(&whyNot));
            editor.clear();
        }
        EXPECT_FALSE(editor.update(-1, "").ok());
        EXPECT_FALSE(editor.remove(0).ok());
        EXPECT_TRUE(databaseIs("\"A\",1,4\r\n", "aaa\r\n"));
    }
}
