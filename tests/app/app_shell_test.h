/*
 * Declares the desktop program's test cases as private slots of one QObject, so moc's meta-object
 * lets Qt Test find them and call them one after another in the order declared here. Their bodies
 * are spread over more than one source file.
 */
#pragma once
// The test cases of the desktop program, declared apart from their bodies so
// that moc reads nothing but Qt here.

#include <QObject>

class AppShellTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startsWithTheShortMenuAndTheStatusPanes();
  void opensTheSampleWithTheFullMenuAndTheView();
  void aMeetThatFailsToOpenLeavesTheProgramRunning();
  void refusesASecondDocument();
  void savesTheMeetAndArchivesTheVersionItReplaces();
  void closingAChangedMeetAsksAndCancelKeepsItOpen();
  // Qt Test calls this before commandRules and runs commandRules once for each data row added
  // here.
  void commandRules_data();
  void commandRules();
  void availabilityRules();
  void changingTheLanguageAsksForARestartAndIsStoredAtExit();
  void frenchScreensTakeTheFrenchTexts();
  void startingMenuListsTheCommandLineFileFirst();
  void dialogsTakeTheDialogColour();
  void aReplacedTipsFileStartsAgainFromItsFirstTip();
  void previewsAReportAndWritesItAsPdf();
  void quickViewPreviewsTheUnofficialRunResults();
  void headlessPdfHoldsTheReportLinesInOrder();
  void headlessPdfHasThePagesFontWizardPromised();
  // mail_commands_test.cpp
  void mailsTheResultsArchiveThroughXdgEmail();
  void mailsACopyOfTheMeetFile();
  void aFailingMailProgramIsReported();
  void mailCommandsAreHiddenWithoutXdgEmail();
  void theDateIdPageShowsTheFieldsOfTheMeetType();
};
