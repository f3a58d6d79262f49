#pragma once
// The per-user settings of the program, kept in QSettings (organisation
// "Ostrivale", application "Velmora") in three sections: "Startup", "Tip"
// and "Recent File List". Read once at start, written at exit; the tip
// position and the recent files are written when they change.

#include <QColor>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <array>
#include <random>

#include "core/messages.h"

namespace velmora {

inline constexpr int kRecentFilesStored = 9;
inline constexpr int kRecentFilesShown = 4;

struct AppSettings {
  // "Startup"
  int language = 0;  // screen language + 1; 0 = not chosen yet
  QString impDir;
  QString impMeet;
  QString expDir;
  QString rptDir;
  QString dataDir;
  QString homeDir;
  bool agent = false;
  bool archive = true;
  bool printSimple = true;
  int nation = 0;  // 1 = Canada
  QString logoLeft;
  QString logoRight;
  QString logoBottom;
  int colorRandom = 0;
  QColor colorDlg;
  QColor colorInit;
  QColor colorMain;
  // Recipients of "Email USSA results" (To, Cc); empty leaves them to the
  // user in the mail program. Written back at exit so they can be edited in
  // the settings file.
  QString resultsMailTo;
  QString resultsMailCc;

  // "Tip"
  int tipStartUp = 0;  // 0 = show tips at start
  qint64 tipFilePos = 0;
  QString tipTimeStamp;

  // "Recent File List", newest first.
  QStringList recentFiles;
};

// Three light pastel colours made of 255, 190 and a value from 155 to 200,
// each in a different order of its components.
std::array<QColor, 3> randomWindowColours(std::minstd_rand& random);

// The screen language: the stored choice, else French when the system's
// language is French.
Language screenLanguageFor(int storedLanguage, bool systemFrench);

// Reads the settings; the random colours are the defaults of the stored
// ones, or replace them when ColorRandom is set. Empty folders are filled
// (HomeDir from the program's folder, the others from HomeDir or DataDir)
// and so are the logo files.
AppSettings loadAppSettings(QSettings& store, const QString& programDir,
                            const std::array<QColor, 3>& randomColours);

// The "Startup" keys written at exit.
void storeStartupSettings(QSettings& store, const AppSettings& settings);
void storeTipSettings(QSettings& store, const AppSettings& settings);
void storeRecentFiles(QSettings& store, const QStringList& files);

// The file becomes the newest of the list (once), which keeps nine.
void addRecentFile(QStringList& files, const QString& path);

// The program's own files in HomeDir, by screen language.
QString helpFolder(const AppSettings& settings, Language language);
QString tipsFilePath(const AppSettings& settings, Language language);

}  // namespace velmora
