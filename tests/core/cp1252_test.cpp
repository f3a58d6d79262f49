/*
 * Tests the Windows-1252 helpers: conversion to and from UTF-8, plus case mapping and letter tests
 * that follow the code page rather than the C locale.
 */
#include "core/cp1252.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  // The loop starts at 1, so the zero byte is never in the string.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  // Every byte from 1 to 255 must come back as itself, including bytes with no letter of their
  // own.
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsLettersAboveAsciiBothWays) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0xE9, "é"}, {0xC9, "É"}, {0xE7, "ç"}, {0xFC, "ü"}, {0x80, "€"},
      {0x8C, "Œ"}, {0x9C, "œ"}, {0x9F, "Ÿ"}, {0x8A, "Š"}, {0x96, "–"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string one(1, static_cast<char>(c.byte));
    // Each byte must give its UTF-8 text, and that text must give the byte back.
    EXPECT_EQ(cp1252ToUtf8(one), c.utf8) << int{c.byte};
    EXPECT_EQ(utf8ToCp1252(c.utf8), one) << c.utf8;
  }
}

TEST(Cp1252, UnmappableOrBrokenUtf8BecomesQuestionMark) {
  // Each unconvertible piece becomes a ? of its own. A truncated sequence gives one ? per byte, so
  // two leftover bytes make two, while a complete four-byte sequence makes only one.
  EXPECT_EQ(utf8ToCp1252("a\xC4\x80z"), "a?z");        // U+0100 has no cp1252 byte
  EXPECT_EQ(utf8ToCp1252("a\xE2\x82"), "a??");         // truncated sequence
  EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!");  // emoji
  EXPECT_EQ(utf8ToCp1252("\xFF"), "?");
}

TEST(Cp1252, CaseMappingFollowsTheCodePage) {
  struct Case {
    unsigned char lower;
    unsigned char upper;
  };
  const Case pairs[] = {{'a', 'A'},   {0xE9, 0xC9}, {0xE0, 0xC0}, {0xFE, 0xDE},
                        {0xFF, 0x9F}, {0x9C, 0x8C}, {0x9A, 0x8A}, {0x9E, 0x8E}};
  for (const Case& c : pairs) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &pairs[0]));
    // Each pair must map both ways, and the lower-case byte must count as a letter.
    EXPECT_EQ(static_cast<unsigned char>(toUpper1252(static_cast<char>(c.lower))), c.upper);
    EXPECT_EQ(static_cast<unsigned char>(toLower1252(static_cast<char>(c.upper))), c.lower);
    EXPECT_TRUE(isLetter1252(static_cast<char>(c.lower)));
  }
  // Multiplication and division signs sit among the letters but are not letters.
  for (unsigned char sign : {0xD7, 0xF7}) {
    EXPECT_EQ(static_cast<unsigned char>(toUpper1252(static_cast<char>(sign))), sign);
    EXPECT_EQ(static_cast<unsigned char>(toLower1252(static_cast<char>(sign))), sign);
    EXPECT_FALSE(isLetter1252(static_cast<char>(sign)));
  }
  // This letter has no single-byte upper case, so toUpper1252 returns it unchanged, though it
  // still counts as a letter.
  EXPECT_EQ(static_cast<unsigned char>(toUpper1252(static_cast<char>(0xDF))), 0xDF);  // sharp s
  EXPECT_TRUE(isLetter1252(static_cast<char>(0xDF)));
  EXPECT_FALSE(isLetter1252('-'));
  // upper1252 applies the same byte mapping across a whole string.
  EXPECT_EQ(upper1252("m\xE9lanie"), "M\xC9LANIE");
}

}  // namespace
}  // namespace velmora
