// Runs the built velmora-cli dd as a script would.

#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace velmora {
namespace {

using velmora::testing::runCli;

// The first output line is the difficulty scaled by 1000, so the analysis terms 0.250 + 1.150 +
// 1.500 = 2.900 print as 2900. The canonical form comes back as bLF for the input BLF.
TEST(CliDd, PrintsTheDDCanonicalCodeAndAnalysis) {
  const auto bLF = runCli({"dd", "BLF"});
  EXPECT_EQ(bLF.exitCode, 0);
  EXPECT_EQ(bLF.out, "2900\ncanonical=bLF\nanalysis= +0.250(F) +1.150(Inv) +1.500(Air base)\n");
  EXPECT_EQ(bLF.err, "");

  // Î arrives as UTF-8 on the command line.
  EXPECT_EQ(runCli({"dd", "3Î"}).out.substr(0, 5), "2100\n");
  // The same code gives 2425 under the NOR meet and 2450 once discipline T is added, so both
  // options change the value.
  EXPECT_EQ(runCli({"dd", "--meet", "NOR", "bLd"}).out.substr(0, 5), "2425\n");
  EXPECT_EQ(runCli({"dd", "--meet", "NOR", "--discipline", "T", "bLd"}).out.substr(0, 5), "2450\n");
}

TEST(CliDd, MogulsTakeTwoCodesAndTheSex) {
  const auto run = runCli({"dd", "--mode", "mogul", "--sex", "F", "DTS/3P"});
  EXPECT_EQ(run.exitCode, 0);
  // Each code around the slash gets its own value and analysis line. The first sums 0.01 - 0.02 -
  // 0.02 + 0.77 = 0.74, printed as 740. The second sums 0.03 + 0.75 = 0.78, printed as 780.
  EXPECT_EQ(run.out,
            "740 780\ncanonical=DTS/3p\nanalysis= +0.01(D) -0.02(T) -0.02(S) +0.77(Upr)\n"
            "analysis2= +0.03(p) +0.75(Rot)\n");
  EXPECT_EQ(runCli({"dd", "--mode", "mogul", "bG"}).out.substr(0, 4), "830\n");
}

TEST(CliDd, AFailingCodePrintsZeroAndItsMessage) {
  const auto run = runCli({"dd", "bQ"});
  EXPECT_NE(run.exitCode, 0);
  // A code that is not found still prints 0 on standard output. The message and its bracketed
  // answer go to standard error.
  EXPECT_EQ(run.out.substr(0, 2), "0\n");
  EXPECT_EQ(run.err, "message: Maneuver name not found:  bQ ?  [OK]\n");

  const auto usage = runCli({"dd", "bLF", "--mode", "sideways"});
  // An unknown --mode value is a usage error. It exits with status 2 and prints nothing on
  // standard output, even after a valid code.
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_TRUE(usage.err.starts_with("velmora-cli dd: --mode takes aerial or mogul\nusage: "))
      << usage.err;
}

}  // namespace
}  // namespace velmora
