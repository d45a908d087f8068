/*
 * Tests the id helpers. isValidId accepts an optional minus sign followed by ASCII digits, with no
 * spaces or plus sign. isPlainInteger further rejects leading zeros, "-0" and values past 19
 * digits. splitIdList splits on commas, trims each piece and keeps empty pieces so the check can
 * refuse them. The two key functions produce the forms the server compares ids in.
 */
#include "core/base/ids.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;

TEST(Ids, WhatEachCheckAccepts)
{
    struct Case {
        QString text;
        bool valid;     // a user may give it
        bool plain;     // rows keyed by it can be matched by text
    } cases[] = {
        {u"12"_s, true, true},
        {u"-3"_s, true, true},
        {u"0"_s, true, true},
        {u"007"_s, true, false},
        {u"-0"_s, true, false},
        {u"+3"_s, false, false},
        {u"3 "_s, false, false},
        {u" 3"_s, false, false},
        {u""_s, false, false},
        {u"-"_s, false, false},
        {u"1e3"_s, false, false},
        {u"abc"_s, false, false},
        {u"1' OR '1'='1"_s, false, false},
        {u"123456789012345678"_s, true, true},
        {u"1234567890123456789"_s, true, true},
        {u"12345678901234567890"_s, true, false}, // past the integer key: only the server can compare it
        {u"١٢"_s, false, false}, // digits of another script
    };
    // Both checks are run on every case, so each row pins both answers at once.
    for (const Case& c : cases) {
        EXPECT_EQ(isValidId(c.text), c.valid) << c.text.toStdString();
        EXPECT_EQ(isPlainInteger(c.text), c.plain) << c.text.toStdString();
    }
}

TEST(Ids, AListKeepsItsEmptyPiecesForTheCheckToRefuse)
{
    const std::pair<QString, QStringList> cases[] = {
        {u"12, 7 ,9"_s, {u"12"_s, u"7"_s, u"9"_s}},
        {u"1,,2"_s, {u"1"_s, u""_s, u"2"_s}},
        {u"4,"_s, {u"4"_s, u""_s}},
        {u" ,4"_s, {u""_s, u"4"_s}},
        {u""_s, {}},
        {u" , "_s, {}},
    };
    // A list that is empty after trimming gives no pieces at all, rather than one empty piece.
    for (const auto& [text, ids] : cases)
        EXPECT_EQ(splitIdList(text), ids) << text.toStdString();
}

TEST(Ids, KeysAsTheServerComparesStoredIds)
{
    // Only trailing spaces are dropped; leading ones are kept.
    EXPECT_EQ(storedIdKey(u"7  "_s), u"7"_s);
    EXPECT_EQ(storedIdKey(u" 7"_s), u" 7"_s);
    // Letters are upper-cased and the trailing space is dropped, but "é" stays as it is.
    EXPECT_EQ(collatedIdKey(u"ab7 "_s), u"AB7"_s);
    EXPECT_EQ(collatedIdKey(u"é"_s), u"é"_s);
}
