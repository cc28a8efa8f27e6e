#include "app/core/settings.h"
#include "app/loggers/block_codecs.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/safe_file_name.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/printing.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

namespace zento::test {
namespace {

TEST(BlockCodecs, FieldsHaveTheTagsByteOrderAndStayInsideTheBlock)
{
    QByteArray block(20, '\0');
    Put_Long_In_Block(-2, 0, block);
    Put_Date_In_Block(45000.5, 4, block);
    Put_Single_In_Block(1.5F, 8, block, ByteOrder::HighFirst);
    Put_Text_In_Block("é", 3, 12, block);
    EXPECT_EQ(block.toHex(), "feffffffc0d4bee73fc00000e920200000000000");

    EXPECT_EQ(Bytes_To_Long(0, block), -2);
    EXPECT_EQ(Bytes_To_Date(4, block), 45000.5);
    EXPECT_EQ(Bytes_To_Single(8, block, ByteOrder::HighFirst), 1.5F);
    EXPECT_EQ(Bytes_To_Text(12, 19, block, true, true), "é");
    EXPECT_EQ(Hex_Text_To_Bytes("0AfF", 6).toHex(), "0aff00");

    EXPECT_THROW(Put_Long_In_Block(0, 17, block), Failure);
    EXPECT_THROW(Bytes_To_Text(12, 20, block, false, false), Failure);
}

TEST(LegacyTag, DefaultAlarmLimitsFollowTheFamilyAndTheScale)
{
    const NoLoggersInMemory no_loggers;
    const QScopedValueRollback<int> scale(Software_Settings.temperature_scale, SCALE_FAHRENHEIT);
    const struct {
        int type;
        const char* text;
        float low, high;
    } cases[] = {{2, "", -22, 158},     {12, "", -40, 185}, {23, "", 59, 284}, {9, "abc", -1000, 1000},
                 {10, "2.5", 2.5, 2.5}, {18, "", 0, 0},     {19, "", -4, 185}, {16, "", -1000, 1000}};
    for (const auto& [type, text, low, high] : cases) {
        Current_Tag_Info.logger_type = type;
        EXPECT_EQ(Get_Default_Alarm_Limit(low_limit, text), low) << type;
        EXPECT_EQ(Get_Default_Alarm_Limit(high_limit, text), high) << type;
    }
}

TEST(SafeFileName, CannotLeaveItsFolder)
{
    EXPECT_EQ(safe_file_name("../a\\b\n" + QString(QChar(0)) + "é 1"), ".._a_b__é 1");
}

} // namespace
} // namespace zento::test
