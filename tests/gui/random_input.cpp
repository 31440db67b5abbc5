// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/random_input.h"

#include <array>
#include <string_view>

#include <QList>

#include "core/model.h"

namespace {

// Characters a keyboard, an on-screen keyboard or an input method can send,
// grouped so that each group comes up often enough.
constexpr std::array<std::u16string_view, 9> CharacterGroups{
    u"0123456789", u"abcdefxyzABCDEFXYZ", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
    u" +-$xX.,eE&%'\"<>/\\",
    // Tab, Return, Backspace, Escape, Delete and the control characters of
    // Ctrl with a letter (Ctrl+A is 1, Ctrl+V is 22, Ctrl+Z is 26).
    u"\t\r\b\x1b\x7f\x01\x03\x16\x18\x1a\x1f",
    // Digits that are not "0" to "9": full-width, Arabic-Indic, superscript.
    u"\uff11\uff12\u0663\u00b2\u00bd",
    u"\u00e9\u00df\u0301\u00a0\u200b\u200f\ufeff",  // accents, a combining mark, blanks of other kinds
    u"\u5317\u4eac\u0627\u0644\u05e9\u03a9\u0915\u0e01",
    u"\u26bd\U0001F600\U0001F44D\U0001F3FD\u200d\U0001F468",  // emoji, a skin tone and a joiner
};

// Draws a group first and a character of it second, so the ten digits together come up about as
// often as the 66 Cyrillic letters.
QString PickCharacter(TRandom& random)
{
    const std::u16string_view group = random.Pick(CharacterGroups);
    // Emoji outside the first plane take two UTF-16 units: pick whole ones.
    const QString text = QString::fromUtf16(group.data(), static_cast<qsizetype>(group.size()));
    const QList<uint> codePoints = text.toUcs4();
    const char32_t picked = random.Pick(codePoints);
    return QString::fromUcs4(&picked, 1);
}

// Leading zeros are as likely as other digits, so a count of 3 can give "007". A count of 0 gives
// an empty text.
QString Digits(TRandom& random, int count)
{
    QString digits;
    for (int i = 0; i < count; ++i) digits += QChar(u'0' + random.Below(10));
    return digits;
}

// Adds whole units until the length is reached, so the result can run over: a unit of 8 asked for
// 20 characters gives 24. The unit must not be empty, or the loop would never end.
QString Repeated(const QString& unit, int characters)
{
    QString text;
    text.reserve(characters);
    while (text.size() < characters) text += unit;
    return text;
}

QString SignedNumberWithBlanks(TRandom& random)
{
    QString text(random.Below(3), u' ');
    text += random.Pick(std::array<const char*, 4>{"", "", "+", "-"});
    // The longer branch can pass the 32-bit limits, since 2147483647 has only ten digits and up to
    // twelve are drawn. It may also begin with zeros.
    text += random.Percent(70) ? QString::number(random.Between(0, 70)) : Digits(random, random.Between(1, 12));
    if (random.Percent(20)) text += u' ';
    return text;
}

QString Hexadecimal(TRandom& random)
{
    static const QString hexDigits = QStringLiteral("0123456789abcdefABCDEF");
    QString text(random.Below(2), u' ');
    text += random.Pick(std::array<const char*, 4>{"", "", "+", "-"});
    text += random.Pick(std::array<const char*, 5>{"$", "x", "X", "0x", "0X"});
    // No digits at all leaves a bare prefix such as "-0x", and nine digits go past the eight that
    // fill 32 bits.
    const int digits = random.Between(0, 9);
    for (int i = 0; i < digits; ++i) text += hexDigits[random.Below(static_cast<int>(hexDigits.size()))];
    return text;
}

}  // namespace

// Counts code points, not UTF-16 units: six emoji from outside the first plane make a text whose
// size() is 12.
QString TypedText(TRandom& random)
{
    QString text;
    const int count = random.Between(1, 6);
    for (int i = 0; i < count; ++i) text += PickCharacter(random);
    return text;
}

QString PlausibleNumber(TRandom& random, TTeamRow row)
{
    using namespace kickora::model;
    // One value in ten lies a little outside what the check accepts.
    const bool outside = random.Percent(10);
    // Places within the check's lie in the smallest table, so that they fit
    // any.
    constexpr int SmallestTable = 16;
    if (row == TTeamRow::Place)
        return QString::number(outside ? random.Between(MinFirstTeamPlace - 1, MaxTableSize + 10)
                                       : random.Between(MinFirstTeamPlace, SmallestTable));
    if (row == TTeamRow::TableSize)
        return QString::number(outside ? random.Pick(std::array<int, 5>{0, SinglePlaceTable, MaxTableSize + 1, 99, 100})
                                       : random.Between(SmallestTable, MaxTableSize));
    // Any other field: between its limits, or up to 8 past its lower one
    // where it has no upper one; outside, up to 19 past its upper limit, or
    // one below its lower.
    const kickora::TTeamFieldRow& field = kickora::TeamField(row);
    const int least = field.Least ? field.Least->front() : 0;
    if (!outside) return QString::number(random.Between(least, field.Most.value_or(least + 8)));
    return QString::number(field.Most ? random.Between(*field.Most + 1, *field.Most + 19) : least - 1);
}

QString TeamName(TRandom& random)
{
    static const std::array<QString, 22> names{
        QStringLiteral("Спартак"),
        QStringLiteral("Зенит"),
        QStringLiteral("ЦСКА Москва"),
        QStringLiteral("Команда 1"),
        QStringLiteral("Real Madrid"),
        QStringLiteral("Bayern München"),
        QStringLiteral("北京国安"),
        QStringLiteral("الأهلي"),
        QStringLiteral("הפועל תל אביב"),
        QStringLiteral("Ολυμπιακός"),
        QStringLiteral("⚽ Кубок"),
        QStringLiteral("👨‍👩‍👧 Семья 👍🏽"),
        QStringLiteral("Cre\u0300me"),
        QStringLiteral("A&B"),
        QStringLiteral("&&&"),
        QStringLiteral("<b>Жирный</b>"),
        QStringLiteral("<img src=x>"),
        QStringLiteral(" "),
        QStringLiteral("   Пробелы   "),
        QStringLiteral("Tab\tи\nстрока"),
        QStringLiteral("Очень длинное название команды, которое не помещается в своё поле"),
        QStringLiteral("Ж"),
    };
    QString name = random.Pick(names);
    // About three names in ten get one to six random characters at the end, so the results are not
    // limited to the table.
    if (random.Percent(30)) name += TypedText(random);
    return name;
}

QString ClipboardText(TRandom& random)
{
    static const std::array<QString, 22> limits{
        QStringLiteral("2147483647"),  QStringLiteral("2147483648"),  QStringLiteral("-2147483648"),
        QStringLiteral("-2147483649"), QStringLiteral("+2147483647"), QStringLiteral("4294967295"),
        QStringLiteral("-0"),          QStringLiteral("0000000012"),  QStringLiteral("$7FFFFFFF"),
        QStringLiteral("$80000000"),   QStringLiteral("$FFFFFFFF"),   QStringLiteral("$100000000"),
        QStringLiteral("0x7fffffff"),  QStringLiteral("x80000000"),   QStringLiteral("-$80000000"),
        QStringLiteral("0x"),          QStringLiteral("$"),           QStringLiteral("-"),
        QStringLiteral("+"),           QStringLiteral("99999999999"), QStringLiteral(" 12"),
        QStringLiteral("12 "),
    };
    static const std::array<QString, 12> notIntegers{
        QStringLiteral(""),     QStringLiteral(" "),   QStringLiteral("   "), QStringLiteral("\t5"),
        QStringLiteral("5\n"),  QStringLiteral("1.5"), QStringLiteral("1,5"), QStringLiteral("1e3"),
        QStringLiteral("１２"), QStringLiteral("١٢"),  QStringLiteral("½"),   QStringLiteral("5\u00a0"),
    };
    constexpr int LongText = 100'000;
    // Ten equal chances: signed numbers take two of them, and 9 goes straight to the plausible
    // number at the end.
    switch (random.Below(10)) {
    case 0:
    case 1: return SignedNumberWithBlanks(random);
    case 2: return Hexadecimal(random);
    case 3: return random.Pick(limits);
    case 4: return random.Pick(notIntegers);
    case 5: return TeamName(random);
    case 6: return TypedText(random) + TypedText(random);
    case 7: return Digits(random, random.Between(1, 3));
    case 8:
        // Leaves the outer switch for the plausible number below. The long texts thus make up
        // about 3 draws in 100, and plausible numbers 17: the 10 of case 9 and 7 from here.
        if (random.Percent(70)) break;
        switch (random.Below(4)) {
        case 0: return Repeated(QStringLiteral("7"), LongText);
        // The leading 1 counts too, so one zero fewer keeps the text at exactly 100,000
        // characters.
        case 1: return QStringLiteral("1") + Repeated(QStringLiteral("0"), LongText - 1);
        case 2: return Repeated(QStringLiteral("Спартак "), LongText);
        default: return Repeated(QStringLiteral("⚽👍🏽"), LongText);
        }
    default: break;
    }
    return PlausibleNumber(random, random.Pick(NumericTeamRows));
}
