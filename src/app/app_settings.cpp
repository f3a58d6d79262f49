/*
 * Turns the QSettings store into an AppSettings value and back, with keys grouped under three
 * sections. Loading fills every gap: missing folders chain from the program's folder, missing
 * flags and numbers take defaults, and odd stored values are narrowed to the ones the program
 * uses. Each store function writes its own section and calls sync() so the file is written at
 * once. The recent-files list holds absolute paths, newest first, at most kRecentFilesStored long.
 */
#include "app/app_settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace velmora {
namespace {

constexpr const char* kStartup = "Startup";
constexpr const char* kTip = "Tip";
constexpr const char* kRecent = "Recent File List";

QString orElse(const QString& value, const QString& fallback) {
  return value.isEmpty() ? fallback : value;
}

QString inFolder(const QString& folder, const char* name) { return QDir(folder).filePath(name); }

// A colour is stored as a plain integer; a missing or non-numeric key leaves ok false and keeps
// the fallback. fromRgb makes the colour opaque whatever the top byte holds.
QColor storedColour(QSettings& store, const char* key, const QColor& fallback) {
  bool ok = false;
  const int value = store.value(key).toInt(&ok);
  return ok ? QColor::fromRgb(static_cast<QRgb>(value)) : fallback;
}

// Masks off the alpha byte so colours are written as 0..0xFFFFFF, the form storedColour reads
// back.
int colourValue(const QColor& colour) { return static_cast<int>(colour.rgb() & 0xFFFFFF); }

QString flag(bool on) { return on ? "1" : "0"; }

bool readFlag(QSettings& store, const char* key, bool fallback) {
  const QString text = store.value(key).toString();
  // Only the text "1" means on; any other non-empty text means off.
  return text.isEmpty() ? fallback : text == "1";
}

}  // namespace

std::array<QColor, 3> randomWindowColours(std::minstd_rand& random) {
  std::array<int, 3> order{0, 1, 2};
  std::vector<std::array<int, 3>> used;
  std::array<QColor, 3> colours;
  std::uniform_int_distribution<int> r(0, 32767);
  for (QColor& colour : colours) {
    // r / 32767.0 lies in 0..1, so v runs from 200 down to 155; a draw of 16383 gives 200 -
    // 22.499, truncated to 177.
    const int v = static_cast<int>(200 - (r(random) / 32767.0 * 45));
    // Reshuffles until the component order differs from those already used; there are six orders
    // and at most two are taken, so a free one is always left.
    do {
      std::shuffle(order.begin(), order.end(), random);
    } while (std::find(used.begin(), used.end(), order) != used.end());
    used.push_back(order);
    std::array<int, 3> parts{};
    const std::array<int, 3> values{255, 190, v};
    // order says which component gets each value: order {2, 0, 1} puts 255 in blue, 190 in red and
    // v in green.
    for (int i = 0; i < 3; ++i) parts[order[i]] = values[i];
    colour = QColor(parts[0], parts[1], parts[2]);
  }
  return colours;
}

Language screenLanguageFor(int storedLanguage, bool systemFrench) {
  if (storedLanguage == 2) return Language::French;
  if (storedLanguage == 1) return Language::English;
  return systemFrench ? Language::French : Language::English;
}

AppSettings loadAppSettings(QSettings& store, const QString& programDir,
                            const std::array<QColor, 3>& randomColours) {
  AppSettings s;
  store.beginGroup(kStartup);
  s.language = std::clamp(store.value("Language", 0).toInt(), 0, 2);
  // The folder defaults form a chain, so these lines must keep this order: HomeDir falls back to
  // the program folder, DataDir to HomeDir, and the import, export and report folders to DataDir.
  s.homeDir = orElse(store.value("HomeDir").toString(), programDir);
  s.dataDir = orElse(store.value("DataDir").toString(), s.homeDir);
  s.impDir = orElse(store.value("ImpDir").toString(), s.dataDir);
  s.impMeet = store.value("ImpMeet").toString();
  s.expDir = orElse(store.value("ExpDir").toString(), s.dataDir);
  s.rptDir = orElse(store.value("RptDir").toString(), s.dataDir);
  s.agent = readFlag(store, "Agent", false);
  s.archive = readFlag(store, "Archive", true);
  s.printSimple = readFlag(store, "PrintSimple", true);
  // Only a stored 1 is kept and any other number reads as 0; ColorRandom and the tip's StartUp are
  // narrowed the same way.
  s.nation = store.value("Nation", 0).toInt() == 1 ? 1 : 0;
  s.logoLeft = orElse(store.value("LogoLeft").toString(), inFolder(s.homeDir, "left.bmp"));
  s.logoRight = orElse(store.value("LogoRight").toString(), inFolder(s.homeDir, "right.bmp"));
  s.logoBottom = orElse(store.value("LogoBottom").toString(), inFolder(s.homeDir, "bottom.bmp"));
  s.colorRandom = store.value("ColorRandom", 0).toInt() == 1 ? 1 : 0;
  // ColorDlg, ColorMain, ColorInit take the random colours in that order.
  s.colorDlg = randomColours[0];
  s.colorMain = randomColours[1];
  s.colorInit = randomColours[2];
  // The random colours are already in place, so with ColorRandom set the stored ones are never
  // read, and a missing stored colour also keeps the random one.
  if (s.colorRandom == 0) {
    s.colorDlg = storedColour(store, "ColorDlg", s.colorDlg);
    s.colorMain = storedColour(store, "ColorMain", s.colorMain);
    s.colorInit = storedColour(store, "ColorInit", s.colorInit);
  }
  s.resultsMailTo = store.value("ResultsMailTo").toString().trimmed();
  s.resultsMailCc = store.value("ResultsMailCc").toString().trimmed();
  store.endGroup();

  store.beginGroup(kTip);
  s.tipStartUp = store.value("StartUp", 0).toInt() == 1 ? 1 : 0;
  s.tipFilePos = std::max<qint64>(0, store.value("FilePos", 0).toLongLong());
  s.tipTimeStamp = store.value("TimeStamp").toString();
  store.endGroup();

  store.beginGroup(kRecent);
  for (int i = 1; i <= kRecentFilesStored; ++i) {
    const QString file = store.value(QString("File%1").arg(i)).toString();
    // Empty slots are skipped and later duplicates dropped, so gaps in File1..File9 close up
    // without repeating a path.
    if (!file.isEmpty() && !s.recentFiles.contains(file)) s.recentFiles.append(file);
  }
  store.endGroup();
  return s;
}

void storeStartupSettings(QSettings& store, const AppSettings& s) {
  store.beginGroup(kStartup);
  store.setValue("ImpDir", s.impDir);
  store.setValue("ImpMeet", s.impMeet);
  store.setValue("ExpDir", s.expDir);
  store.setValue("RptDir", s.rptDir);
  store.setValue("Agent", flag(s.agent));
  store.setValue("Archive", flag(s.archive));
  store.setValue("PrintSimple", flag(s.printSimple));
  store.setValue("Nation", s.nation);
  store.setValue("Language", s.language);
  store.setValue("DataDir", s.dataDir);
  store.setValue("LogoLeft", s.logoLeft);
  store.setValue("LogoRight", s.logoRight);
  store.setValue("LogoBottom", s.logoBottom);
  store.setValue("ColorRandom", s.colorRandom);
  store.setValue("ColorDlg", colourValue(s.colorDlg));
  store.setValue("ColorInit", colourValue(s.colorInit));
  store.setValue("ColorMain", colourValue(s.colorMain));
  store.setValue("ResultsMailTo", s.resultsMailTo);
  store.setValue("ResultsMailCc", s.resultsMailCc);
  store.endGroup();
  store.sync();
}

void storeTipSettings(QSettings& store, const AppSettings& s) {
  store.beginGroup(kTip);
  store.setValue("StartUp", s.tipStartUp);
  store.setValue("FilePos", s.tipFilePos);
  store.setValue("TimeStamp", s.tipTimeStamp);
  store.endGroup();
  store.sync();
}

void storeRecentFiles(QSettings& store, const QStringList& files) {
  store.beginGroup(kRecent);
  for (int i = 1; i <= kRecentFilesStored; ++i) {
    const QString key = QString("File%1").arg(i);
    if (i <= files.size()) {
      store.setValue(key, files[i - 1]);
    } else {
      store.remove(key);
    }
  }
  store.endGroup();
  store.sync();
}

void addRecentFile(QStringList& files, const QString& path) {
  // Comparing absolute paths turns the same file reached by different relative paths into one
  // entry; adding b to [a, b, c] gives [b, a, c].
  const QString absolute = QFileInfo(path).absoluteFilePath();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kRecentFilesStored) files.removeLast();
}

QString helpFolder(const AppSettings& settings, Language language) {
  return QDir(settings.homeDir).filePath(language == Language::French ? "help/fr" : "help/en");
}

QString tipsFilePath(const AppSettings& settings, Language language) {
  return QDir(settings.homeDir).filePath(language == Language::French ? "tips_fr.txt" : "tips.txt");
}

}  // namespace velmora
