/*
 * Checks how values are laid out in a tag's memory block, which alarm limits a family starts with,
 * and how any text becomes a usable file name. The block test writes fields, compares the raw
 * bytes and reads them back, so that an error made alike in writing and reading still shows. The
 * file name tests cover the replacement of characters and the cut to the permitted length.
 */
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
    // A date is stored as whole seconds, low byte first: 45000.5 * 86400 = 3888043200, or c0d4bee7
    // in the block. That is above 2^31, so the four bytes have to be read as unsigned.
    Put_Date_In_Block(45000.5, 4, block);
    Put_Single_In_Block(1.5F, 8, block, ByteOrder::HighFirst);
    // Text takes one byte a character and is filled with blanks to its length, here e92020.
    Put_Text_In_Block("é", 3, 12, block);
    EXPECT_EQ(block.toHex(), "feffffffc0d4bee73fc00000e920200000000000");

    EXPECT_EQ(Bytes_To_Long(0, block), -2);
    EXPECT_EQ(Bytes_To_Date(4, block), 45000.5);
    EXPECT_EQ(Bytes_To_Single(8, block, ByteOrder::HighFirst), 1.5F);
    EXPECT_EQ(Bytes_To_Text(12, 19, block, true, true), "é");
    EXPECT_EQ(Hex_Text_To_Bytes("0AfF", 6).toHex(), "0aff00");

    // Four bytes from 17 on would need index 20, one past the end. The last index of a text is
    // included, so 19 was fine above and 20 throws.
    EXPECT_THROW(Put_Long_In_Block(0, 17, block), Failure);
    EXPECT_THROW(Bytes_To_Text(12, 20, block, false, false), Failure);
}

TEST(LegacyTag, DefaultAlarmLimitsFollowTheFamilyAndTheScale)
{
    const NoLoggersInMemory no_loggers;
    const QScopedValueRollback<int> scale(Software_Settings.temperature_scale, SCALE_FAHRENHEIT);
    // Defaults are kept in Celsius and converted: type 2 has -30 and 70, shown as -22 and 158. A
    // number in the text, such as 2.5, is taken as it stands for both limits, and the wide -1000
    // to 1000 is not converted either.
    const struct {
        int type;
        const char* text;
        float low, high;
    } cases[] = {{2, "", -22, 158},     {12, "", -40, 185}, {23, "", 59, 284}, {9, "abc", -1000, 1000},
                 {10, "2.5", 2.5, 2.5}, {18, "", 0, 0},     {19, "", -4, 185}, {16, "", -1000, 1000}};
    for (const auto& [type, text, low, high] : cases) {
        EXPECT_EQ(Get_Default_Alarm_Limit(low_limit, text, type), low) << type;
        EXPECT_EQ(Get_Default_Alarm_Limit(high_limit, text, type), high) << type;
    }
}

TEST(SafeFileName, IsAPlainNameInItsOwnFolder)
{
    // Separators and shell characters become an underscore each, and so does a pair of dots, which
    // is why three dots give "_.". Control and invisible characters are dropped without a
    // substitute: U+202E, for one, reverses the display after it and would show FDP.SDB as
    // BDS.PDF. An empty text still has to give a name.
    const struct {
        QString text;
        QString name;
    } cases[] = {
        {"../a\\b\n" + QString(QChar(0)) + "é 1", "__a_bé 1"},
        {QString::fromUtf8("V3_QMX-114_QM1\u202EFDP.SDB"), "V3_QMX-114_QM1FDP.SDB"},
        {QString::fromUtf8("A\u200BB\u200DC\uFEFFD\u2066E\u2028F"), "ABCDEF"},
        {QString::fromUtf8("\U000E0041tag"), "tag"},
        {"-rf", "_rf"},
        {".hidden", "_hidden"},
        {"...", "_."},
        {"$(reboot)`id`", "_(reboot)_id_"},
        {"/etc/passwd", "_etc_passwd"},
        {"..", "_"},
        {"", "_"},
        {QString::fromUtf8("Kühlraum 3 – €"), QString::fromUtf8("Kühlraum 3 – €")},
        {"~/a*b?c[d]e;f|g&h:i\"j<k>l.SDB", "__a_b_c_d_e_f_g_h_i_j_k_l.SDB"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(safe_file_name(text), name) << text.toStdString();
}

TEST(SafeFileName, ALongNameIsCutBeforeItsEndingBetweenTwoCharacters)
{
    const struct {
        QString text;
        QString kept;
        QString ending;
    } cases[] = {
        // Three bytes each: 83 of them and the ending fill 253 of the 255 bytes that a name may have.
        {QString(100, QChar(0x51B7)) + ".SDB", QString(83, QChar(0x51B7)), ".SDB"},
        // Four bytes each, and two characters of a QString.
        {QString::fromUtf8("\xF0\x9F\xA7\x8A").repeated(70) + ".pdf",
         QString::fromUtf8("\xF0\x9F\xA7\x8A").repeated(62), ".pdf"},
        {QString(300, 'x'), QString(255, 'x'), ""},
        {QString(250, 'x') + ".SDB", QString(250, 'x'), ".SDB"},
    };
    for (const auto& [text, kept, ending] : cases) {
        const QString name = safe_file_name(text);
        EXPECT_EQ(name, kept + ending) << text.size();
        // The limit counts UTF-8 bytes, while the size of a QString counts UTF-16 units. With
        // four-byte characters, 62 and the ending make 252 bytes; a 63rd would make 256.
        EXPECT_LE(name.toUtf8().size(), longest_file_name_bytes);
    }
}

} // namespace
} // namespace zento::test
