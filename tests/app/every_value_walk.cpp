// Every value of every line of a position file, walked at the window: each
// value of the file mutated -- a number to -13, 0 and 1e16 (beyond every
// bound of the input check), a switch, kind or count to -1, 0, the next
// value and 99, a text to another -- is opened at the window and saved
// unchanged, one rule for all:
//
//   - the file saved holds what was read: the text the window saves is the
//     text of the position as the program reads the file (the reader's
//     record written as the writer writes it), value for value;
//   - the window says what the batch run says: the boxes the window shows
//     from the opening to the save are the boxes of the batch run's input
//     check of the file (its check with boxes, on the file read as a batch
//     run reads it), no more and no fewer, and a file the check refuses
//     brings at least one box titled "Eingabefehler", one it corrects one
//     titled "Hinweis";
//   - a file the reader refuses brings the box "Lesefehler".
//
// The window is the program's own open and save path, in this process
// (window_model.h): the file read, the derived input refreshed, every tab
// of the edition built, the main loop's steps after a change that changed
// nothing, and the text a save writes (Position_Text_To_Save).  A real run
// of the program at the window, one per fixture, opens the fixture, visits
// its tabs and saves it: the file saved is the one opened, as in this
// process, and the list the window writes as it saves is the batch list of
// the file saved.
//
// The fixtures: the three samples (examples/component), the 160 sample
// stiffened (transverse stiffeners and a flat-bar stiffener of the web),
// the 163 sample with an A 65 rail fastened shear-resistant with HV bolts,
// and the 163 sample as a bending girder ("Biegeträger").  Each fixture's
// lines are held against the layout the walk knows (the values of each
// line, named): a line or a value the writer gains fails the walk until
// it is named here, and so walked knowingly.
//
// The named cases after the walk hold the same rules for values typed and
// options switched at the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/fatigue_positions.h"
#include "app/main_sheet_places.h"
#include "app/position_text.h"
#include "app/program_session.h"
#include "app/window_list_check.h"
#include "app/window_model.h"
#include "calculation/input_check.h"
#include "input_sheets/detail_page_items.h"
#include "input_sheets/page_state.h"
#include "materials/safety_factors.h"
#include "output/utilisation.h"
#include "platform/wke_trace.h"
#include "position/open_position.h"
#include "position/position_file.h"
#include "position/window_save.h"
#include "shell/environment_services.h"
#include "support/code_page_text.h"
#include "support/test_support.h"

namespace {

using namespace app_test;
using test_support::Read_File;

std::string Sample(const char* file) { return Read_File(COMPONENT + "B001_0" + file + ".INP"); }

// The lines of a position file's data: those before the annex key that a
// save puts after them (two empty lines, then "ACTIV_NADNAME").
std::vector<std::string> Data_Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines_Of(text)) {
    if (line.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

// A value of a line: a number with a decimal point or an exponent, a
// whole number (a switch, a kind, a count, a version) or a text.
enum class Value_Kind { number, whole, text };

Value_Kind Kind_Of(const std::string& value) {
  if (value.find_first_not_of("+-0123456789") == std::string::npos) return Value_Kind::whole;
  char* end = nullptr;
  std::strtod(value.c_str(), &end);
  return *end == '\0' ? Value_Kind::number : Value_Kind::text;
}

// The values a walked value takes: a number negative, 0 and beyond every
// bound; a whole number -1, 0, the next and 99 (beyond every switch and
// kind); a text another of its width (its first character another).
std::vector<std::string> Mutations_Of(const std::string& value) {
  std::vector<std::string> mutations;
  switch (Kind_Of(value)) {
    case Value_Kind::number:
      mutations = {"-13", "0", "1e16"};
      break;
    case Value_Kind::whole:
      mutations = {"-1", "0", std::to_string(std::stol(value) + 1), "99"};
      break;
    case Value_Kind::text:
      mutations = {std::string(1, value[0] == 'Z' ? 'Y' : 'Z') + value.substr(1)};
      break;
  }
  std::vector<std::string> different;
  for (const std::string& m : mutations)
    if (m != value && std::find(different.begin(), different.end(), m) == different.end()) different.push_back(m);
  return different;
}

// ---------------------------------------------------------------------------
// The layout of a position file (version 22) as the walk knows it: each
// line as the names of its values, blank-separated.  A line or a value the
// writer gains is one the walk does not know, and fails it.

using Layout = std::vector<std::string>;

void Add(Layout& layout, std::initializer_list<std::string> lines) { layout.insert(layout.end(), lines); }

void Add_Material(Layout& layout, const std::string& part) {
  Add(layout, {part + ":Material:Version",
               part + ":Güte " + part + ":eigene_Werte frei frei beta_w E nu G alpha_T f_y,1 f_u,1 f_y,2 f_u,2 "
                      "f_y,3 f_u,3",
               part + ":Materialname", part + ":Knicklinie_B"});
}

void Add_Section(Layout& layout, const std::string& part) {
  Add(layout, {part + ":Version", part + ":Quelle " + part + ":Art h t_w b_fo t_fo b_fu t_fu gewalzt r a_o a_u",
               part + ":Profilname"});
  Add_Material(layout, part);
  Add(layout, {part + ":r_2 " + part + ":neuer_Profilmanager",
               part + ":b_uo " + part + ":b_uu durchgeschweißt_oben durchgeschweißt_unten",
               part + ":warmgefertigt"});
}

void Add_Combinations(Layout& layout, const std::string& list, int count) {
  for (int i = 1; i <= count; ++i) {
    const std::string name = list + "_" + std::to_string(i);
    Add(layout, {name + ":Bezeichnung",
                 name + ":N " + name + ":V_z " + name + ":M_y " + name + ":V_y " + name + ":M_z " + name + ":M_x"});
  }
}

// The layout of a file with the counts of its notch points and of its two
// lists of load combinations.
Layout File_Layout(int points, int first, int second) {
  Layout l;
  Add(l, {"Dateiversion", "frei Ergebnisdatei Kranbahnträger direkte_Spannungseingabe Online",
          "zweiachsig frei frei frei frei frei", "Teilsicherheitsbeiwerte:Version", "Teilsicherheitsbeiwerte:Modus",
          "γM0 γM1 γM2 γM3 γM4 γM5 γM6,ser γM7 γM3,ser γM,ser γM,fi frei"});
  Add_Material(l, "Position");
  Add(l, {"Schiene:Form Schiene:Größe Schiene:b_r Schiene:h_r Schiene:I_y Schiene:I_z Schiene:I_t Schiene:A"});
  Add_Material(l, "Schiene");
  Add(l, {"Schiene:Verbindung Schiene:Mittel Schiene:a_w Schiene:l_w Schiene:Unterlage Schiene:e_s",
          "Schrauben:Version",
          "Art Festigkeitsklasse vorgespannt Lochart t_ks große_Schlüsselweite Passschraube Größe "
          "eigene_Festigkeiten eigene_Abmessungen f_yb f_ub d Δd d0 A A_s s e t_p d_p t_k t_m f_b,Harz Lochspiel "
          "Bolzen_d Bolzen_austauschbar Bolzenmaterial Senkschraube t_ms Kopfdurchmesser Dehnlänge Vorspannkraft "
          "Scheiben Gewindeloch Einschraublänge 2mm_Lochspiel"});
  Add_Material(l, "Schrauben");
  Add(l, {"Schrauben:frei frei frei frei", "Kranklasse Schiene:b_k Abnutzung Schiene:h"});
  Add_Section(l, "Träger");
  std::string stresses;
  for (int k = 1; k <= 4; ++k)
    for (const char* component : {"σ_o", "σ_u", "τ", "σ_z"}) stresses += std::string(" K") + std::to_string(k) + ":" + component;
  Add(l, {"α_cr,1 α_cr,2 α_cr,3 L_e Beulfeldort c Auflagersteife orthotrop Querlast lokales_Beulen_unterdrückt "
          "Methode Flanschradius nur_Klasse_4 ohne_Iteration Stabilitätsnachweis getrennte_Querschnittswerte "
          "mittragende_Breite Quelle_σ_cr",
          "kombinierte_Beanspruchung ohne_Vorbedingungen",
          "Spannungskombinationen" + stresses + " Konzept Schadensfolge γMf_genormt γMf λ_aus_Kranklasse",
          "λ_σ λ_τ λ_σ+ λ_τ+", "Kerbfälle_genormt maßgebende_Kerbpunkte Kerbpunktseite Kerbpunkte:Anzahl"});
  for (int i = 1; i <= points; ++i) {
    const std::string n = "Pkt_" + std::to_string(i) + ":";
    Add(l, {n + "an " + n + "Art " + n + "Merkmale " + n + "y " + n + "z " + n + "Δσ_x,C " + n + "Δτ_C " + n + "Δσ_z,C"});
  }
  Add(l, {"Mittelspannungseinfluss Schwingbreiten_prüfen", "GZT GZG",
          "Querlastnachweis Lastart Nachweisort t_p Lasteinleitung:a_w Lasteinleitung:c"});
  Add_Section(l, "Lastträger");
  Add(l, {"Rippen", "Lasten:Version", "Lk:Anzahl"});
  Add_Combinations(l, "Lk", first);
  Add(l, {"F_z,Ed,GZG H_Ed,GZG a_R Lastgurt s_s e_y Schwerpunkt_unversteift n_y Radposition Unterflansch_verstärkt x_e",
          "Lk_GZT:Anzahl frei"});
  Add_Combinations(l, "Lk_GZT", second);
  Add(l, {"F_z,Ed,GZT H_Ed,GZT", "Druck:Version",
          "Grafik Zusatzinformationen Teilsicherheitsbeiwerte Eingabeparameter Ausgabeumfang Maßstab "
          "Anhangsparameter Regelwerke Bemessungswerte Zwischenergebnisse Skizzen Lastkollektiv_ausführlich "
          "ohne_Nummerierung weiterer_Schalter Toleranz",
          "Vorbemerkungen:Länge", "Längssteifen Quersteifen"});
  for (const char* group : {"Steg", "Obergurt", "Untergurt"}) {
    const std::string g = std::string("Längssteife_") + group;
    Add(l, {g + ":n_st " + g + ":d_st,0 " + g + ":d_st " + g + ":Seite " + g + ":a_w"});
    Add_Section(l, g);
  }
  Add_Section(l, "Quersteife");
  Add(l, {"c_st a_st,w a_st,f a"});
  return l;
}

// The line that counts the notch points (its fourth value) and the points
// after it: a save writes the points its check generates where they are
// not those the file holds (another number of them), the derivation every
// save of the fatigue edition writes.
constexpr std::size_t NOTCH_TABLE_LINE = 38;  // from 0
constexpr std::size_t NOTCH_COUNT_VALUE = 3;

// The number of notch points a text's lines hold (the fourth value of
// NOTCH_TABLE_LINE), 0 for none.
std::size_t Points_Of(const std::vector<std::string>& lines) {
  const std::vector<std::string> values =
      lines.size() > NOTCH_TABLE_LINE ? Values_Of(lines[NOTCH_TABLE_LINE]) : std::vector<std::string>{};
  return values.size() > NOTCH_COUNT_VALUE ? std::stoul(values[NOTCH_COUNT_VALUE]) : 0ul;
}

// The lines without the notch points after NOTCH_TABLE_LINE, their count
// written in place of it (none where the text has no such line).
std::vector<std::string> Without_Points(std::vector<std::string> lines, const std::string& count) {
  const std::size_t points = Points_Of(lines);
  if (lines.size() <= NOTCH_TABLE_LINE + points) return lines;
  std::vector<std::string> values = Values_Of(lines[NOTCH_TABLE_LINE]);
  values[NOTCH_COUNT_VALUE] = count;
  lines[NOTCH_TABLE_LINE].clear();
  for (const std::string& v : values) lines[NOTCH_TABLE_LINE] += " " + v;
  lines.erase(lines.begin() + NOTCH_TABLE_LINE + 1, lines.begin() + NOTCH_TABLE_LINE + 1 + points);
  return lines;
}

// The lines of the text saved that differ from the text read, each with its
// number; empty when none does.  Notch points of another number than the
// file's are the save's own (NOTCH_TABLE_LINE).
std::string Lines_Differing(const std::string& read, const std::string& saved) {
  std::vector<std::string> a = Lines_Of(read), b = Lines_Of(saved);
  if (Points_Of(a) != Points_Of(b) && a.size() > NOTCH_TABLE_LINE + Points_Of(a) &&
      b.size() > NOTCH_TABLE_LINE + Points_Of(b)) {
    // The line's other values stay compared; its count and the points not.
    a = Without_Points(a, "(generated)");
    b = Without_Points(b, "(generated)");
  }
  std::string differences;
  for (std::size_t n = 0; n < std::max(a.size(), b.size()); ++n) {
    const std::string in = n < a.size() ? a[n] : "(none)", out = n < b.size() ? b[n] : "(none)";
    if (in != out) differences += "line " + std::to_string(n + 1) + ":" + in + "\n   saved:" + out + "\n";
  }
  return differences;
}

// The file read with the values a correction put right: where the file
// saved holds what the batch run's check left (checked) in place of what
// was read, the value saved; everywhere else the value read.  A value the
// check corrects is saved corrected (and said in a box "Hinweis").  Notch
// points the check generates (another number than the file's) are compared
// by Lines_Differing: the points stay as read, the other lines are held
// against each other without them.
std::string With_Corrections_Saved(const std::string& read, const std::string& checked, const std::string& saved) {
  const std::vector<std::string> read_lines = Lines_Of(read), checked_lines = Lines_Of(checked),
                                 saved_lines = Lines_Of(saved);
  const std::size_t points = Points_Of(read_lines);
  const bool generated = Points_Of(checked_lines) != points || Points_Of(saved_lines) != points;
  const std::string count = std::to_string(points);
  const auto held = [generated, &count](const std::vector<std::string>& lines) {
    return generated ? Without_Points(lines, count) : lines;
  };
  const std::vector<std::string> a = held(read_lines), c = held(checked_lines), b = held(saved_lines);
  if (a.size() != c.size() || a.size() != b.size()) return read;
  std::vector<std::string> merged;
  for (std::size_t n = 0; n < a.size(); ++n) {
    const std::vector<std::string> va = Values_Of(a[n]), vc = Values_Of(c[n]), vb = Values_Of(b[n]);
    if (va.size() != vc.size() || va.size() != vb.size() || a[n] == b[n]) {
      merged.push_back(a[n]);
      continue;
    }
    std::string line;
    for (std::size_t k = 0; k < va.size(); ++k) line += " " + (vb[k] != va[k] && vb[k] == vc[k] ? vb[k] : va[k]);
    merged.push_back(line);
  }
  // The points as read, after their table line.
  if (generated && merged.size() > NOTCH_TABLE_LINE && read_lines.size() > NOTCH_TABLE_LINE + points)
    merged.insert(merged.begin() + NOTCH_TABLE_LINE + 1, read_lines.begin() + NOTCH_TABLE_LINE + 1,
                  read_lines.begin() + NOTCH_TABLE_LINE + 1 + points);
  std::string text;
  for (const std::string& line : merged) text += line + "\n";
  return text;
}

// The text a save writes (Position_Text_To_Save, without the annex's key)
// with the key of the annex that the file given holds after its data, as
// the file saved holds it.
std::string With_Annex_Key_Of(const std::string& file, const std::string& saved) {
  const std::size_t data_end = file.find("\n\n");
  return data_end == std::string::npos ? saved : saved + file.substr(data_end + 1);
}

// A box shown: its title and its lines.
struct Shown_Box {
  std::string title;
  std::vector<std::string> lines;
  bool operator<(const Shown_Box& b) const { return title != b.title ? title < b.title : lines < b.lines; }
  bool operator==(const Shown_Box&) const = default;
};

std::string Text_Of(const std::set<Shown_Box>& boxes) {
  std::string text;
  for (const Shown_Box& box : boxes) {
    text += "  [" + box.title + "]";
    for (const std::string& line : box.lines) text += " " + line;
    text += "\n";
  }
  return text.empty() ? "  none\n" : text;
}

// The text of the file from the offset on (from its start when it is
// shorter); the offset moves to its end.
std::string Read_From(const std::string& path, std::size_t* offset) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    // A trace begun anew (a window made) is read from its start.
    std::fseek(file, 0, SEEK_END);
    if (std::ftell(file) < static_cast<long>(*offset)) *offset = 0;
    std::fseek(file, static_cast<long>(*offset), SEEK_SET);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
  }
  *offset += text.size();
  return text;
}

// The boxes of the trace from the offset on; the offset moves to its end.
std::set<Shown_Box> Boxes_Traced(const std::string& trace_path, std::size_t* offset) {
  const std::string from = "\n" + Read_From(trace_path, offset);
  std::set<Shown_Box> boxes;
  const std::string call = "\nDraw_Message \xAE";
  for (std::size_t at = from.find(call); at != std::string::npos; at = from.find(call, at + 1)) {
    const std::size_t title = at + call.size();
    boxes.insert({from.substr(title, from.find('\xAF', title) - title), Box_Lines(from, at + 1)});
  }
  return boxes;
}

// The boxes of the input check: a value refused ("Eingabefehler") or
// corrected ("Hinweis").
std::set<Shown_Box> Of_The_Check(const std::set<Shown_Box>& boxes) {
  std::set<Shown_Box> of_the_check;
  for (const Shown_Box& box : boxes)
    if (box.title == "Eingabefehler" || box.title == "Hinweis") of_the_check.insert(box);
  return of_the_check;
}

bool Has_Title(const std::set<Shown_Box>& boxes, const std::string& title) {
  return std::any_of(boxes.begin(), boxes.end(), [&title](const Shown_Box& b) { return b.title == title; });
}

// One fixture: its name, its edition, the tabs its edition shows and the
// position file.
struct Walk_Fixture {
  const char* name;
  const char* edition;
  const char* sample;  // the sample whose position text goes with it
  std::string (*position)();
};

void PrintTo(const Walk_Fixture& f, std::ostream* os) { *os << f.name; }

std::vector<int> Tabs_Of(const std::string& edition) {
  return edition == "160" ? std::vector<int>{1, 2, 4} : std::vector<int>{1, 2, 3, 4};
}

// The 160 sample with transverse stiffeners 50 cm apart and one flat-bar
// stiffener of its web, as the window saves it.
std::string Stiffened_160() { return app_test::Stiffened_160(false); }

// The 163 sample with an A 65 rail fastened shear-resistant with its M16
// high-strength bolts (class 8.8), as the window saves it.
std::string Bolted_Rail_163() { return A_Rail_163(2); }

std::string Sample_160() { return Sample("1"); }
std::string Sample_162() { return Sample("2"); }
std::string Sample_163() { return Sample("3"); }

const Walk_Fixture FIXTURES[] = {
    {"plate_buckling_sample", "160", "1", Sample_160},
    {"fatigue_sample", "162", "2", Sample_162},
    {"load_introduction_sample", "163", "3", Sample_163},
    {"stiffened_panel", "160", "1", Stiffened_160},
    {"bolted_rail", "163", "3", Bolted_Rail_163},
    {"bending_girder", "163", "3", Bending_Girder_163},
};

// The position file read as a batch run reads it, into the record, and the
// text of what it read (the reader's record written as the writer writes
// it); false when the reader refuses it.
bool Read_As_A_Batch_Run(const std::string& path, Position_Record* p, std::string* as_read) {
  Program.batch_mode = 1;
  File_Handle file(std::fopen(path.c_str(), "r"));
  Position_As_Read read;
  const bool readable = Read_Position_File(file.get(), p, &read) == 0;
  Program.batch_mode = 0;
  if (readable) *as_read = read.data ? Position_File_Text({Position_File_Image_Of(read.record).text, read.lists}) : "";
  return readable;
}

// The window and the batch run of one position file, in this process.
class Window_And_Batch : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Environment_Trace(); }
  void TearDown() override { Reset_Environment_Trace(); }

  // What the batch run makes of the file: read as it reads it (none when
  // the reader refuses it: false), the text of what it read (none for a
  // file of the defaults, "-1"), and its input check with the boxes it would
  // show at a window, after the partial factors of the annex in force, as
  // its calculation runs it (Calculate_Position).
  bool Batch(const std::string& position, std::string* as_read, std::string* checked, int* refused,
             std::set<Shown_Box>* boxes) {
    test_support::Write_File(directory_.file("batch.INP"), position);
    Position_Record p;
    const bool read = Read_As_A_Batch_Run(directory_.file("batch.INP"), &p, as_read);
    if (read) {
      if (p.safety_factors.mode != 0) Update_Safety_Factors_From_NAD(&p.safety_factors);
      Boxes_Traced(trace_, &offset_);
      *refused = Check_Position_Input(&p, nullptr, 0, 1);
      *boxes = Boxes_Traced(trace_, &offset_);
      *checked = Joined_Position_File(Position_File_Pieces_Of(p));
    }
    Free_Load_Lists(&p);
    Free_Position_Results(&p);
    return read;
  }

  // The position opened at the window, every tab built, the steps after a
  // change that changed nothing, and the text a save writes; the boxes
  // shown meanwhile.
  std::string Window(Window_Model& window, const std::string& edition, const std::string& position,
                     std::set<Shown_Box>* boxes) {
    Boxes_Traced(trace_, &offset_);
    window.Open(position);
    for (const int tab : Tabs_Of(edition)) window.Show(tab);
    window.Refresh_Unchanged();
    Switch_To_Calculation_Units();
    const std::string saved = Position_Text_To_Save(Current_Position);
    Switch_To_Dialog_Units();
    *boxes = Boxes_Traced(trace_, &offset_);
    return saved;
  }

  // The copies the window keeps of a file it cannot read (beside it,
  // B001_01.INP.unlesbar and on): a walk makes many.
  static void Remove_Copies_Of_Unreadable_Files() {
    const std::filesystem::path file = Program.component_id + Program.position_file_suffix;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      if (entry.path().filename().string().find(".unlesbar") != std::string::npos)
        std::filesystem::remove(entry.path());
  }

  // What the batch run makes of the file (Batch).
  struct Batch_Result {
    bool read = false;
    std::string as_read, checked;
    int refused = 0;
    std::set<Shown_Box> said;
  };
  Batch_Result Batch_Of(const std::string& position) {
    Batch_Result b;
    b.read = Batch(position, &b.as_read, &b.checked, &b.refused, &b.said);
    return b;
  }

  // The boxes shown since the last call.
  std::set<Shown_Box> Boxes() { return Boxes_Traced(trace_, &offset_); }

  test_support::Temporary_Directory directory_;
  const std::string trace_ = directory_.file("trace");
  const test_support::Scoped_Environment_Variable trace_variable_{"WKE_TRACE", trace_.c_str()};
  std::size_t offset_ = 0;
};

class Every_Value_Walk : public Window_And_Batch, public ::testing::WithParamInterface<Walk_Fixture> {};

// The fixture's lines against the layout the walk knows: each line with
// as many values as the walk names.  The counts of the lists come from the
// lines that count them.
std::string Layout_Differences(const std::vector<std::string>& lines, Layout* known) {
  const auto count_on = [&lines](std::size_t line, std::size_t value) {
    const std::vector<std::string> values = line < lines.size() ? Values_Of(lines[line]) : std::vector<std::string>{};
    return value < values.size() ? std::atoi(values[value].c_str()) : 0;
  };
  // The notch points' count is line 39's fourth value; the first list's
  // count stands 15 lines after the points, the second's 2 lines per
  // combination and 2 more after it.
  const int points = count_on(38, 3);
  const std::size_t first_at = 38 + static_cast<std::size_t>(points) + 16;
  const int first = count_on(first_at, 0);
  const int second = count_on(first_at + 2 + 2 * static_cast<std::size_t>(first), 0);
  *known = File_Layout(points, first, second);
  std::string differences;
  for (std::size_t n = 0; n < std::max(lines.size(), known->size()); ++n) {
    const std::size_t have = n < lines.size() ? Values_Of(lines[n]).size() : 0;
    const std::size_t named = n < known->size() ? Values_Of((*known)[n]).size() : 0;
    if (have != named)
      differences += "line " + std::to_string(n + 1) + " holds " + std::to_string(have) + " values, the walk names " +
                     std::to_string(named) + (n < known->size() ? ": " + (*known)[n] : "") + "\n";
  }
  return differences;
}

TEST_P(Every_Value_Walk, EveryValueMutatedIsSavedAsReadAndSaidAsTheBatchRunSaysIt) {
  const Walk_Fixture& f = GetParam();
  const std::string opened = f.position();
  const std::vector<std::string> lines = Data_Lines(opened);
  Layout layout;
  ASSERT_EQ(Layout_Differences(lines, &layout), "") << "a line or value the walk does not know";
  Window_Model window(f.edition, opened);
  int walked = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> values = Values_Of(lines[n]);
    for (std::size_t k = 0; k < values.size(); ++k) {
      for (const std::string& mutation : Mutations_Of(values[k])) {
        const int line = static_cast<int>(n) + 1, value = static_cast<int>(k) + 1;
        SCOPED_TRACE("line " + std::to_string(line) + " value " + std::to_string(value) + " (" +
                     Values_Of(layout[n])[k] + ") = " + mutation + " in place of " + values[k]);
        const std::string position = With_Value(opened, line, value, mutation);
        std::set<Shown_Box> shown;
        const std::string saved = Window(window, f.edition, position, &shown);
        std::string as_read, checked;
        int refused = 0;
        std::set<Shown_Box> said;
        ++walked;
        const bool batch_read = Batch(position, &as_read, &checked, &refused, &said);
        if (!batch_read) {
          EXPECT_TRUE(Has_Title(shown, "Lesefehler")) << Text_Of(shown);
          Remove_Copies_Of_Unreadable_Files();
          continue;
        }
        // A file of the defaults ("-1") holds no values to keep.
        if (!as_read.empty()) {
          const std::string expected =
              Has_Title(said, "Hinweis") ? With_Corrections_Saved(as_read, checked, saved) : as_read;
          EXPECT_EQ(Lines_Differing(expected, saved), "") << "the file saved against the file as read";
        }
        // The input check's boxes (a refused value, a correction); besides
        // them the window shows only what reading the file says (the
        // profile manager missing).
        EXPECT_EQ(Of_The_Check(shown), said) << "shown at the window:\n" << Text_Of(shown)
                                             << "said by the batch run:\n" << Text_Of(said);
        for (const Shown_Box& box : shown)
          EXPECT_TRUE(box.title == "Eingabefehler" || box.title == "Hinweis" || box.title == "Profilmanager")
              << "a box of the window alone: " << Text_Of({box});
        if (refused) {
          EXPECT_TRUE(Has_Title(said, "Eingabefehler")) << "a refusal without a box";
        }
        // A correction is made once, with its box: the file saved, opened
        // and saved again unchanged, comes back byte for byte, without the
        // box (a flat rail 20 mm wide, corrected to 30 mm, once had its
        // head width b_k rewritten at the second save).
        if (Has_Title(said, "Hinweis")) {
          std::set<Shown_Box> again;
          const std::string resaved = Window(window, f.edition, With_Annex_Key_Of(position, saved), &again);
          EXPECT_EQ(Lines_Differing(saved, resaved), "") << "the file saved, saved again";
          EXPECT_FALSE(Has_Title(again, "Hinweis")) << Text_Of(again);
        }
      }
    }
  }
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, Every_Value_Walk, ::testing::ValuesIn(FIXTURES),
                         [](const ::testing::TestParamInfo<Walk_Fixture>& info) { return info.param.name; });

// Each fixture in a real run of the program at the window: opened, every
// tab of its edition looked at, and saved ("Ende", "speichern und
// beenden"), which writes its list.  The file saved is the one opened, and
// the window's list is the batch list of the file saved, byte for byte
// beside the notes of corrections the window saved (window_list_check.h).
class Fixture_At_The_Window : public Program_Session, public ::testing::WithParamInterface<Walk_Fixture> {};

TEST_P(Fixture_At_The_Window, SavesTheFileOpenedWithTheBatchList) {
  const Walk_Fixture& f = GetParam();
  const std::string opened = f.position();
  environment_["WKE_APPLICATION_NUMBER"] = f.edition;
  test_support::Write_File(tree_.file("work/B001_01.INP"), opened);
  test_support::Write_File(tree_.file("work/B001_01.TXT"), Read_File(COMPONENT + "B001_0" + f.sample + ".TXT"));
  std::string script = "screen 1280 1024\n";
  // The register members in order: 160 has no tab 3, its "Lasten" is the
  // third member.
  const char* const members[] = {TAB_1, TAB_2, THIRD_MEMBER, FOURTH_MEMBER};
  for (std::size_t tab = 0; tab < Tabs_Of(f.edition).size(); ++tab) script += members[tab];
  const auto result = Run_Script(script + END + END_SAVE);
  EXPECT_EQ(result.exit_code, 1) << result.standard_error;
  const std::string saved = Work_File("B001_01.INP");
  // Against the file as read: what every save writes (the 162 sample's
  // strengths of its grade) is derived as the file is read.
  test_support::Write_File(tree_.file("opened.INP"), opened);
  // In the run's environment, whose annexes the run set up.
  const test_support::Scoped_Environment_Variable dram{"DRAM", tree_.file("dram").c_str()};
  const test_support::Scoped_Environment_Variable data{"DATA", environment_["DATA"].c_str()};
  Position_Record p;
  std::string as_read;
  ASSERT_TRUE(Read_As_A_Batch_Run(tree_.file("opened.INP"), &p, &as_read));
  Free_Load_Lists(&p);
  Free_Position_Results(&p);
  std::string saved_data;  // without the annex key after it
  for (const std::string& line : Data_Lines(saved)) saved_data += line + "\n";
  EXPECT_EQ(Lines_Differing(as_read, saved_data), "");
  EXPECT_EQ(Window_List_Differences(Work_File("B001_01.OLI"), Batch_List_Of(saved, f.sample)), "");
}

INSTANTIATE_TEST_SUITE_P(Positions, Fixture_At_The_Window, ::testing::ValuesIn(FIXTURES),
                         [](const ::testing::TestParamInfo<Walk_Fixture>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Named cases of values the pages do not show, or show and the batch run
// refuses or corrects: each opened at the window, changed there where the
// case types or switches something, and saved.

// The line (from 1) and value (from 1) of the named value in the file's
// layout; {0, 0} when the layout does not name it.  "Part:value" names a
// value of the first line of the part that the layout names without the
// part ("Quersteife:b_fo").
std::pair<int, int> Place_Of(const std::string& position, const std::string& name) {
  Layout layout;
  if (!Layout_Differences(Data_Lines(position), &layout).empty()) return {0, 0};
  const std::size_t colon = name.find(':');
  for (std::size_t n = 0; n < layout.size(); ++n) {
    const std::vector<std::string> names = Values_Of(layout[n]);
    for (std::size_t k = 0; k < names.size(); ++k)
      if (names[k] == name) return {static_cast<int>(n) + 1, static_cast<int>(k) + 1};
  }
  if (colon == std::string::npos) return {0, 0};
  const std::string part = name.substr(0, colon + 1), bare = name.substr(colon + 1);
  for (std::size_t n = 0; n < layout.size(); ++n) {
    const std::vector<std::string> names = Values_Of(layout[n]);
    if (names.empty() || names[0].rfind(part, 0) != 0) continue;
    for (std::size_t k = 0; k < names.size(); ++k)
      if (names[k] == bare) return {static_cast<int>(n) + 1, static_cast<int>(k) + 1};
  }
  return {0, 0};
}

std::string With_Named(const std::string& position, const std::string& name, const std::string& value) {
  const auto [line, k] = Place_Of(position, name);
  EXPECT_GT(line, 0) << name;
  return line > 0 ? With_Value(position, line, k, value) : position;
}

std::string Named_Value(const std::string& position, const std::string& name) {
  const auto [line, k] = Place_Of(position, name);
  EXPECT_GT(line, 0) << name;
  return line > 0 ? Values_Of(Line_Of(position, line))[static_cast<std::size_t>(k - 1)] : "";
}

// The sample of the edition.
std::string Sample_Of(const std::string& edition) {
  return Sample(edition == "160" ? "1" : edition == "162" ? "2" : "3");
}


class Window_Save_Cases : public Window_And_Batch {
 protected:
  // The window's text saved after the steps and the main loop's next pass
  // (without the annex's key), with the boxes the steps and the opening
  // brought.
  std::string Saved_After(Window_Model& window, std::set<Shown_Box>* shown) {
    window.Refresh_Unchanged();
    Switch_To_Calculation_Units();
    const std::string saved = Position_Text_To_Save(Current_Position);
    Switch_To_Dialog_Units();
    *shown = Boxes();
    return saved;
  }
  // The position opened anew at the window, as the walk opens it; the
  // boxes counted from here.
  void Open_At(Window_Model& window, const std::string& position) {
    Boxes();
    window.Open(position);
  }
  // The tab of the window that shows the value (an option's int or a
  // number field's double); 0 for none.
  static int Show_Tab_Of(Window_Model& window, const std::string& edition, const void* bound) {
    for (const int tab : Tabs_Of(edition)) {
      window.Show(tab);
      if (window.Shows(bound)) return tab;
    }
    return 0;
  }
};

namespace {

// The 163 bending girder with its load introduced through ribs: the
// sample's flat bars 120 × 20 mm (their length not given: the web's
// height), cut out 30 mm at the web's corner and welded with 6 mm throats.
std::string Ribs_163() { return With_Named(Bending_Girder_163(), "Rippen", "1"); }

// The 162 sample with transverse stiffeners (flat bars 120 × 20 mm, cut out
// 30 mm, welded on with 5 mm throats).
std::string Transverse_Stiffeners_162() {
  std::string stiffened = With_Named(Sample("2"), "Quersteifen", "1");
  return With_Named(With_Named(stiffened, "a_st,w", "5.000000"), "a_st,f", "5.000000");
}

// The 163 sample with own strengths of its material (those of S235) and the
// correlation factor beta_w given.
std::string Own_Beta_W_163(const char* beta_w) {
  return With_Named(With_Named(Sample("3"), "Position:eigene_Werte", "1"), "Position:beta_w", beta_w);
}

// Whether a box of the title holds every one of the texts in its lines
// (code page 850).
bool Box_Names_All(const std::set<Shown_Box>& boxes, const std::string& title, const std::vector<std::string>& texts) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const Shown_Box& b) {
    std::string all;
    for (const std::string& line : b.lines) all += line + "\n";
    return b.title == title && std::all_of(texts.begin(), texts.end(), [&all](const std::string& t) {
             return all.find(t) != std::string::npos;
           });
  });
}

}  // namespace

// A value the pages do not show stays as read, and one the batch run
// refuses stays refused: a parametric girder of another profile family
// (163), the transverse stiffener's dimensions a flat bar does not have,
// negative or beyond every bound (162, 163), the rail on clamps with the
// load-introduction tab looked at, an A rail with dimensions other than its
// table's, a library channel as the crane-runway girder (162, 163), a
// library girder stored with a web its profile does not have; and values
// the calculation could not take, refused by name before it (their box
// names the field and the value with its limit): a cut-out c_st below 0
// (162, 163; it once moved the notch points y ±35.5 → ±12.57 mm and took
// the ribs' cut-out away, the list without its "Aussparung" line), the
// correlation factor beta_w of 0 and -13 of own strengths (163, the loaded
// flange's welds and the rail's verified; the calculation once failed
// "β_w ≤ 0.001", which no page shows), a rib 0 or 0.0001 mm thick and one
// 12.35 mm long beside its cut-out of 30 mm (l_1 = 12.35 - 30 = -17.65 mm:
// "keine Lastübertragung durch Quersteifen").  Each brings its box
// "Eingabefehler" at the window and in the batch run, and the batch run of
// the file saved refuses it as well; the file saved holds what was read
// (the parts' grades corrected where the position's own strengths are
// theirs, with their box).
TEST_F(Window_Save_Cases, AValueTheBatchRunRefusesIsSavedAsReadAndRefused) {
  struct Case {
    const char* source;
    const char* edition;
    std::string position;
    bool refused;
    std::vector<std::string> named = {};  // in one box "Eingabefehler"
  };
  std::vector<Case> cases;
  for (const char* kind : {"0", "1", "2", "3", "6", "9", "12", "17"})
    cases.push_back({"163, girder of profile kind", "163", With_Named(Sample("3"), "Träger:Art", kind), true});
  const std::string stiffened = Transverse_Stiffeners_162();
  cases.push_back({"162 with transverse stiffeners", "162", stiffened, false});
  for (const char* name : {"Quersteife:b_fo", "Quersteife:t_fo", "Quersteife:b_fu", "Quersteife:t_fu",
                           "Quersteife:r", "Quersteife:a_o", "Quersteife:a_u"})
    for (const char* value : {"-13.000000", "1e16"})
      cases.push_back({name, "162", With_Named(stiffened, name, value), true});
  for (const char* name : {"Quersteife:b_uo", "Quersteife:b_uu"})
    for (const char* value : {"-13.000000", "1e16"})
      cases.push_back({name, "163", With_Named(Sample("3"), name, value), true});
  // A library channel UPN 200 as the girder (DIN 1026-1: 200 x 8.5, flanges
  // 75 x 11.5, r 11.5): no doubly symmetric I section, refused in both
  // editions of crane-runway girders.
  for (const char* edition : {"162", "163"}) {
    std::string channel = Sample_Of(edition);
    const std::pair<const char*, const char*> library_channel[] = {
        {"Träger:Quelle", "1"},          {"Träger:Art", "6"},            {"Träger:h", "200.000000"},
        {"Träger:t_w", "8.500000"},      {"Träger:b_fo", "75.000000"},   {"Träger:t_fo", "11.500000"},
        {"Träger:b_fu", "75.000000"},    {"Träger:t_fu", "11.500000"},   {"Träger:r", "11.500000"},
        {"Träger:Profilname", "UPN200~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}};
    for (const auto& [name, value] : library_channel) channel = With_Named(channel, name, value);
    cases.push_back({"a library channel UPN 200 as the girder", edition, channel, true});
  }
  // The library HE 400 A of the 162 sample stored with a web of 12 mm, where
  // the library has 11 mm.
  cases.push_back({"a library girder stored with another web thickness", "162",
                   With_Named(Sample("2"), "Träger:t_w", "12.000000"), true});
  cases.push_back({"163, an A 65 rail floating on clamps", "163",
                   With_Named(Bolted_Rail_163(), "Schiene:Verbindung", "2"), false});
  cases.push_back({"163, A 65 rail of 100 mm width", "163", With_Named(Bolted_Rail_163(), "Schiene:b_r", "100.000000"),
                   true});
  cases.push_back({"163, e_s = -25 mm of the bolts", "163", With_Named(Bolted_Rail_163(), "Schiene:e_s", "-25.000000"),
                   true});
  cases.push_back({"162, c_st = -13 mm", "162", With_Named(Transverse_Stiffeners_162(), "c_st", "-13.000000"), true,
                   {"c_st", "-13.0 mm < 0"}});
  cases.push_back(
      {"163 ribs, c_st = -13 mm", "163", With_Named(Ribs_163(), "c_st", "-13.000000"), true, {"c_st", "-13.0 mm < 0"}});
  cases.push_back({"163, beta_w = 0", "163", Own_Beta_W_163("0.000000"), true, {"Material β_w"_cp, "0.00 ≤ 0.001"_cp}});
  cases.push_back(
      {"163, beta_w = -13", "163", Own_Beta_W_163("-13.000000"), true, {"Material β_w"_cp, "-13.00 ≤ 0.001"_cp}});
  cases.push_back({"163, a rib 0 mm thick", "163", With_Named(Ribs_163(), "Quersteife:t_w", "0.000000"), true,
                   {"t_st", "0.0 mm < 0.01 mm"}});
  cases.push_back({"163, a rib 0.0001 mm thick", "163", With_Named(Ribs_163(), "Quersteife:t_w", "0.000100"), true,
                   {"t_st", "0.0001 mm < 0.01 mm"}});
  cases.push_back({"163, a rib 12.35 mm long, cut out 30 mm", "163",
                   With_Named(Ribs_163(), "Quersteife:b_fo", "12.350000"), true,
                   {"l_st", "12.35 mm", "r_R = 30.0 mm", "-17.65 mm < 0.01 mm"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Window_Model window(c.edition, Sample_Of(c.edition));
    Open_At(window, c.position);
    for (const int tab : Tabs_Of(c.edition)) window.Show(tab);
    std::set<Shown_Box> shown;
    const std::string saved = Saved_After(window, &shown);
    const Batch_Result batch = Batch_Of(c.position);
    ASSERT_TRUE(batch.read);
    const std::string expected = Has_Title(batch.said, "Hinweis")
                                     ? With_Corrections_Saved(batch.as_read, batch.checked, saved)
                                     : batch.as_read;
    EXPECT_EQ(Lines_Differing(expected, saved), "") << "the file saved against the file as read";
    EXPECT_EQ(batch.refused != 0, c.refused);
    EXPECT_EQ(Has_Title(shown, "Eingabefehler"), c.refused) << Text_Of(shown);
    if (!c.named.empty()) {
      EXPECT_TRUE(Box_Names_All(shown, "Eingabefehler", c.named)) << Text_Of(shown);
    }
    EXPECT_EQ(Of_The_Check(shown), batch.said) << "window:\n" << Text_Of(shown) << "batch:\n" << Text_Of(batch.said);
    // The batch run of the file saved.
    const Batch_Result of_saved = Batch_Of(saved);
    ASSERT_TRUE(of_saved.read);
    EXPECT_EQ(of_saved.refused != 0, c.refused);
  }
}

// A box of the file read names the field and the value refused or
// corrected, and the value it is held against, as the list line does, and
// is the batch run's: a negative distance e_s of the rail's bolts from the
// foot's edge, refused as it stands (once taken as its magnitude without a
// word); an A rail's width other than its table's, with both; a part's own
// strengths weaker than the position's in f_u alone (f_y 235 beside 235,
// f_u 300 beside 360 N/mm²: once "f_y = 235.0 ... schwächer als f_y =
// 235.0"); own strengths of the position with f_y = -13 N/mm², whose
// "Hinweis" boxes of the parts name -13.0 as the file holds it (once "f_y
// = 0.0").
TEST_F(Window_Save_Cases, TheBoxOfARefusalNamesTheField) {
  struct Case {
    const char* source;
    std::string position;
    const char* title;
    std::vector<std::string> named;  // in one box of the title
  };
  const std::string own_strengths = With_Named(Sample("3"), "Position:eigene_Werte", "1");
  const Case cases[] = {
      {"e_s = -25 mm", With_Named(Bolted_Rail_163(), "Schiene:e_s", "-25.000000"), "Eingabefehler",
       {"e_s", "-25.0 mm < 0"}},
      {"b_r = 100 mm of an A 65 rail", With_Named(Bolted_Rail_163(), "Schiene:b_r", "100.000000"), "Eingabefehler",
       {"b_r", "100.0 mm"}},
      {"a girder's own f_u of 300 beside the position's 360 N/mm²",
       With_Named(With_Named(own_strengths, "Träger:eigene_Werte", "1"), "Träger:f_u,1", "300.000000"),
       "Eingabefehler", {"f_u = 300.0 N/mm²"_cp, "f_u = 360.0 N/mm²"_cp}},
      {"the position's own f_y of -13 N/mm²", With_Named(own_strengths, "Position:f_y,1", "-13.000000"), "Hinweis",
       {"f_y = -13.0 N/mm²"_cp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Window_Model window("163", Sample_Of("163"));
    Open_At(window, c.position);
    std::set<Shown_Box> shown;
    Saved_After(window, &shown);
    EXPECT_TRUE(Box_Names_All(shown, c.title, c.named)) << Text_Of(shown);
    const Batch_Result batch = Batch_Of(c.position);
    ASSERT_TRUE(batch.read);
    EXPECT_EQ(Of_The_Check(shown), batch.said) << "window:\n" << Text_Of(shown) << "batch:\n" << Text_Of(batch.said);
  }
}

// Options switched and back at the window keep what the file held: the
// governing notch points (162), a crane-runway girder made a bending girder
// with e_y and H stored and back.
TEST_F(Window_Save_Cases, AnOptionSwitchedAndBackKeepsTheValuesItHides) {
  {
    SCOPED_TRACE("162, governing notch points switched and back");
    const std::string opened = Sample("2");
    Window_Model window("162", Sample_Of("162"));
    Open_At(window, opened);
    int& governing = Current_Position.fatigue_block.governing_points_only;
    ASSERT_GT(Show_Tab_Of(window, "162", &governing), 0);
    const int was = governing;
    window.Choose(&governing, was ? 0 : 1);
    window.Choose(&governing, was);
    std::set<Shown_Box> shown;
    const std::string saved = Saved_After(window, &shown);
    const Batch_Result batch = Batch_Of(opened);
    ASSERT_TRUE(batch.read);
    EXPECT_EQ(Lines_Differing(batch.as_read, saved), "");
  }
  {
    SCOPED_TRACE("163 bending girder with e_y = 12 mm and H = 5 kN, a crane-runway girder and back");
    std::string opened = With_Named(Bending_Girder_163(), "e_y", "12.000000");
    opened = With_Named(opened, "H_Ed,GZG", "5000.000000");
    opened = With_Named(opened, "H_Ed,GZT", "7000.000000");
    Window_Model window("163", Sample_Of("163"));
    Open_At(window, opened);
    ASSERT_GT(Show_Tab_Of(window, "163", &Current_Position.crane_girder), 0);
    window.Choose(&Current_Position.crane_girder, 1);
    window.Choose(&Current_Position.crane_girder, 0);
    std::set<Shown_Box> shown;
    const std::string saved = Saved_After(window, &shown);
    const Batch_Result batch = Batch_Of(opened);
    ASSERT_TRUE(batch.read);
    EXPECT_EQ(Lines_Differing(batch.as_read, saved), "");
    EXPECT_EQ(Named_Value(saved, "e_y"), "12.000000");
  }
}


// Values typed at the window that the batch run refuses bring their box at
// once, naming the field and the value with its limit as the list line
// does, and are saved as typed, refused: own strengths f_y, f_u and E of 0
// and 0.0001 N/mm² (163, "Vorgabe"), the damage equivalence factor
// lambda_sigma 0.0001 (162, own factors), the panel length a = 0.0001 cm
// (160), the girder's top flange 12.3 mm wide under the rail (163: the box
// names both), the cut-out c_st -13 mm (162, 163 ribs; once taken without a
// box), the ribs' width 12.35 mm beside their cut-out of 30 mm ("Aussparung
// c_st,q = 30.0 > lichte Profilhöhe b_q' = 12.35 mm", once only "Aussparung
// überprüfen!") and their length 12.35 mm (l_1 = 12.35 - 30 = -17.65 mm).
TEST_F(Window_Save_Cases, AValueTypedThatTheBatchRunRefusesBringsItsBoxAtOnce) {
  struct Case {
    const char* source;
    const char* edition;
    std::string position;
    double* (*field)();
    const char* typed;
    std::vector<std::string> named;  // in the box "Eingabefehler"
  };
  const std::string own_163 = With_Named(Sample("3"), "Position:eigene_Werte", "1");
  const std::string own_lambda = With_Named(Sample("2"), "λ_aus_Kranklasse", "0");
  const Case cases[] = {
      {"f_y = 0", "163", own_163, [] { return &Current_Position.material.band[0].f_y; }, "0", {"Material f_y"}},
      {"f_y = 0.0001", "163", own_163, [] { return &Current_Position.material.band[0].f_y; }, "0.0001",
       {"Material f_y"}},
      {"f_u = 0.0001", "163", own_163, [] { return &Current_Position.material.band[0].f_u; }, "0.0001",
       {"Material f_u"}},
      {"E = 0", "163", own_163, [] { return &Current_Position.material.E; }, "0", {"Material E"}},
      {"E = 0.0001", "163", own_163, [] { return &Current_Position.material.E; }, "0.0001", {"Material E"}},
      {"lambda_sigma = 0.0001", "162", own_lambda, [] { return &Current_Position.fatigue_block.lambda_sigma; },
       "0.0001", {"Schadensäquivalenzfaktor λ_σ"_cp}},
      {"b_fo = 12.3 mm", "163", Sample("3"), [] { return &Current_Position.girder.b_fo; }, "12.3",
       {"Schiene", "b_fo"}},
      // Shorter than the flanges' 16 mm (the batch run failed in the column-like
      // buckling of the web, lambda_c = 0.0006, without naming the field).
      {"a = 0.0001 cm", "160", Sample("1"), [] { return &Current_Position.a; }, "0.0001",
       {"a kürzer als die Blechdicke"_cp}},
      {"a = 1.5 cm", "160", Sample("1"), [] { return &Current_Position.a; }, "1.5",
       {"a kürzer als die Blechdicke"_cp}},
      {"162, c_st = -13 mm", "162", Transverse_Stiffeners_162(), [] { return &Current_Position.c_st; }, "-13",
       {"c_st", "-13.0 mm < 0"}},
      {"163 ribs, c_st = -13 mm", "163", Ribs_163(), [] { return &Current_Position.c_st; }, "-13",
       {"c_st", "-13.0 mm < 0"}},
      // The ribs' dimensions are typed into the page's plate (t, b, l).
      {"163 ribs, b_st = 12.35 mm", "163", Ribs_163(), [] { return &Details_Page.plate.b; }, "12.35",
       {"Aussparung", "30.0 > ", "= 12.35 mm"}},
      {"163 ribs, l_st = 12.35 mm", "163", Ribs_163(), [] { return &Details_Page.plate.l; }, "12.35",
       {"l_st", "12.35 mm", "-17.65 mm < 0.01 mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Window_Model window(c.edition, Sample_Of(c.edition));
    Open_At(window, c.position);
    ASSERT_GT(Show_Tab_Of(window, c.edition, c.field()), 0);
    Boxes();
    ASSERT_NE(window.Type(c.field(), c.typed), "");
    const std::set<Shown_Box> at_once = Boxes();
    EXPECT_TRUE(Box_Names_All(at_once, "Eingabefehler", c.named)) << Text_Of(at_once);
    std::set<Shown_Box> shown;
    const std::string saved = Saved_After(window, &shown);
    const Batch_Result batch = Batch_Of(saved);
    ASSERT_TRUE(batch.read);
    EXPECT_NE(batch.refused, 0);
    EXPECT_TRUE(Has_Title(batch.said, "Eingabefehler")) << Text_Of(batch.said);
  }
}

// A floating rail stored fastened with welds is put right by the batch run
// (clamps with bolts) with its box "Hinweis": the window says the same box
// at its opening and saves it corrected.
TEST_F(Window_Save_Cases, AFloatingRailStoredWithWeldsIsCorrectedWithItsBox) {
  std::string opened = With_Named(Bolted_Rail_163(), "Schiene:Verbindung", "2");
  opened = With_Named(opened, "Schiene:Mittel", "1");
  Window_Model window("163", Sample_Of("163"));
  Open_At(window, opened);
  std::set<Shown_Box> shown;
  const std::string saved = Saved_After(window, &shown);
  const Batch_Result batch = Batch_Of(opened);
  ASSERT_TRUE(batch.read);
  EXPECT_EQ(batch.refused, 0);
  EXPECT_TRUE(Has_Title(batch.said, "Hinweis")) << Text_Of(batch.said);
  EXPECT_EQ(Of_The_Check(shown), batch.said) << "window:\n" << Text_Of(shown) << "batch:\n" << Text_Of(batch.said);
  EXPECT_EQ(Lines_Differing(With_Corrections_Saved(batch.as_read, batch.checked, saved), saved), "");
  EXPECT_EQ(Named_Value(saved, "Schiene:Mittel"), Named_Value(batch.checked, "Schiene:Mittel"));
}

}  // namespace



// A flat rail's head width b_k, which the rail's computation takes as its
// width b_r, stays in the file as read: a rail 20 mm wide (b_r and b_k) is
// corrected to 30 mm once, with its box "Hinweis", and the file saved,
// opened and saved again, comes back byte for byte (its b_k once became 30
// mm at the second save); a b_k of 40 mm beside a b_r of 50 mm is saved as
// read at the first save already.
TEST_F(Window_Save_Cases, AFileTheProgramSavedComesBackByteForByte) {
  const struct {
    const char* source;
    std::string position;
    bool corrected;
  } cases[] = {
      {"b_r = b_k = 20 mm", With_Named(With_Named(Sample("2"), "Schiene:b_r", "20.000000"), "Schiene:b_k", "20.000000"),
       true},
      {"b_k = 40 mm beside b_r = 50 mm", With_Named(Sample("2"), "Schiene:b_k", "40.000000"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    Window_Model window("162", Sample_Of("162"));
    Open_At(window, c.position);
    std::set<Shown_Box> first_boxes;
    const std::string first = With_Annex_Key_Of(c.position, Saved_After(window, &first_boxes));
    EXPECT_EQ(Has_Title(first_boxes, "Hinweis"), c.corrected) << Text_Of(first_boxes);
    EXPECT_EQ(Named_Value(first, "Schiene:b_k"), Named_Value(c.position, "Schiene:b_k"));
    EXPECT_EQ(Named_Value(first, "Schiene:b_r"), c.corrected ? "30.000000" : Named_Value(c.position, "Schiene:b_r"));
    Open_At(window, first);
    std::set<Shown_Box> second_boxes;
    const std::string second = With_Annex_Key_Of(first, Saved_After(window, &second_boxes));
    EXPECT_EQ(second, first);
    EXPECT_FALSE(Has_Title(second_boxes, "Hinweis")) << Text_Of(second_boxes);
    EXPECT_TRUE(second_boxes.empty()) << Text_Of(second_boxes);
  }
}

// A new position's girder made a welded girder of parametric input brings no
// box: its throats are those a new position holds (5 mm, EN 1993-1-8
// 4.5.2(2): at least 3 mm), which the input check takes; the welds of its
// loaded flange (163) and of both junctions (162) are verified with them.
// (A new 163 position's throats were 0, and "parametrisiertes Stahlprofil",
// "geschweißtes Profil" brought "Fehler: Nahtdicke der Halsnähte am
// belasteten Gurt a_o zu gering !" at once.)
TEST_F(Window_Save_Cases, ANewWeldedGirderBringsNoBox) {
  for (const char* edition : {"162", "163"}) {
    SCOPED_TRACE(edition);
    Window_Model window(edition, Sample_Of(edition));
    Open_At(window, " -1\n");
    window.Show(1);
    Boxes();
    bool chosen = false;
    for (const Page_Option& option : window.Options())
      if (!chosen && option.name.rfind("Profil aus Profilmanager", 0) == 0) {
        window.Choose(option.bound, SECTION_SOURCE_PARAMETRIC);
        chosen = true;
      }
    ASSERT_TRUE(chosen);
    ASSERT_EQ(Current_Position.girder.source, SECTION_SOURCE_PARAMETRIC);
    window.Choose(&Current_Position.girder.rolled, 0);
    ASSERT_EQ(Current_Position.girder.rolled, 0);
    for (const int tab : Tabs_Of(edition)) window.Show(tab);
    std::set<Shown_Box> shown;
    const std::string saved = Saved_After(window, &shown);
    EXPECT_FALSE(Has_Title(shown, "Eingabefehler")) << Text_Of(shown);
    EXPECT_EQ(Named_Value(saved, "Träger:a_o"), "5.000000");
    EXPECT_EQ(Named_Value(saved, "Träger:a_u"), "5.000000");
    const Batch_Result batch = Batch_Of(With_Annex_Key_Of(Sample_Of(edition), saved));
    ASSERT_TRUE(batch.read);
    EXPECT_EQ(batch.refused, 0) << Text_Of(batch.said);
  }
}

// Every part a person switches on starts with values the input check
// takes, so that no box comes before anything is typed; in a new position
// of each edition (the file " -1") and in each sample.  The parts: a
// crane-runway girder (a new 163 position's rail was never given: it
// brought the rail h = 0, a_w = 0 and bolts for a flat rail), its rail
// "Form A" (bolts M5 4.6 with e_s = 0), "Form F" and the special form, the
// flat rail fastened with HV bolts, the transverse stiffeners (a_st,f =
// a_st,w = 0), and the girder made welded of parametric input (the 162
// sample's a_o = a_u = 0).  Each case in a session of its own; the values
// it gives are the defaults' (5 mm throats, M16 8.8 bolts 25 mm from the
// rail foot's edge, the flat rail 50 × 30 mm).
TEST_F(Window_Save_Cases, EveryPartSwitchedOnBringsNoBox) {
  Position_Record& p = Current_Position;
  struct Step {
    const int* bound;
    int value;
  };
  const struct {
    const char* source;
    std::vector<Step> steps;
    bool parametric_welded;  // the girder made welded of parametric input first
  } parts[] = {
      {"crane-runway girder", {{&p.crane_girder, 1}}, false},
      {"rail Form A", {{&p.crane_girder, 1}, {&p.crane_rail.kind, RAIL_FORM_A}}, false},
      {"rail Form F", {{&p.crane_girder, 1}, {&p.crane_rail.kind, RAIL_FORM_F}}, false},
      {"rail special form", {{&p.crane_girder, 1}, {&p.crane_rail.kind, RAIL_SPECIAL}}, false},
      {"transverse stiffeners", {{&p.transverse_stiffeners, 1}}, false},
      {"welded girder", {}, true},
      {"welded girder with transverse stiffeners", {{&p.transverse_stiffeners, 1}}, true},
  };
  for (const char* edition : {"162", "163"}) {
    for (const bool sample : {false, true}) {
      for (const auto& part : parts) {
        SCOPED_TRACE(edition);
        SCOPED_TRACE(sample ? "sample" : "new position");
        SCOPED_TRACE(part.source);
        Window_Model window(edition, Sample_Of(edition));
        Open_At(window, sample ? Sample_Of(edition) : " -1\n");
        for (const int tab : Tabs_Of(edition)) window.Show(tab);
        Boxes();
        if (part.parametric_welded) {
          window.Show(1);
          bool chosen = false;
          for (const Page_Option& option : window.Options())
            if (!chosen && option.name.rfind("Profil aus Profilmanager", 0) == 0) {
              window.Choose(option.bound, SECTION_SOURCE_PARAMETRIC);
              chosen = true;
            }
          ASSERT_TRUE(chosen);
          window.Choose(&p.girder.rolled, 0);
          ASSERT_EQ(p.girder.rolled, 0);
        }
        for (const Step& step : part.steps) {
          if (*step.bound == step.value) continue;
          const int tab = Show_Tab_Of(window, edition, step.bound);
          ASSERT_GT(tab, 0) << "not shown";
          window.Choose(step.bound, step.value);
          EXPECT_EQ(*step.bound, step.value);
        }
        for (const int tab : Tabs_Of(edition)) window.Show(tab);
        std::set<Shown_Box> shown;
        const std::string saved = Saved_After(window, &shown);
        EXPECT_FALSE(Has_Title(shown, "Eingabefehler")) << Text_Of(shown);
        if (part.parametric_welded) {
          EXPECT_GT(p.girder.a_o, 3.0);
          EXPECT_GT(p.girder.a_u, 3.0);
        }
        if (p.transverse_stiffeners) {
          EXPECT_GT(p.a_st_f, 0.1);
          EXPECT_GT(p.a_st_w, 0.1);
        }
        const Batch_Result batch = Batch_Of(With_Annex_Key_Of(Sample_Of(edition), saved));
        ASSERT_TRUE(batch.read);
        EXPECT_EQ(batch.refused, 0) << Text_Of(batch.said);
      }
    }
  }
}

// The notch-case page marks each point as the list does.  The 162 sample
// made a welded girder (parametric, a_o = a_u = 5 mm) with transverse
// stiffeners (a_st,f 4, a_st,w 5 mm) and the wheel of 50 kN on the bottom
// flange, a_R = 300 cm: the list names 16 points whose transverse range
// Δσ_y,Ed = 534.6 N/mm² exceeds 1.5·f_y = 352.5 N/mm² (S235, EN 1993-1-9
// 8(1)) and fails; the page, with online calculation, marks none of them
// "ok" (it once marked 14 of them "ok"), and points 5 and 12, whose web σ_z
// under a wheel on the bottom flange the run does not compute, read "n.n."
// in that category as the list's table does (the page once showed 40.0
// and "ok").  Every other point keeps the verdict of its U.
TEST_F(Window_Save_Cases, TheNotchPageMarksEachPointAsTheListDoes) {
  const std::string position = fatigue_positions::Welded_Stiffened_Runway_Wheel_Below(Sample_Of("162"));

  batch_run::Batch_Position run("162", 2);
  const std::string list = run.Run_List(position);
  std::set<int> beyond;  // the points the list names beyond 1.5·f_y
  for (std::size_t line = 0; line < list.size();) {
    const std::size_t end = std::min(list.find('\n', line), list.size());
    const std::string text = list.substr(line, end - line);
    const std::size_t point = text.find("Pkt.\xCEt");
    if (point != std::string::npos && text.find(Cp("N/mm² > 1.5")) != std::string::npos)
      beyond.insert(std::stoi(text.substr(point + 6)));
    line = end + 1;
  }
  EXPECT_EQ(beyond, (std::set<int>{7, 8, 9, 10, 21, 22, 23, 24, 29, 30, 31, 32, 33, 34, 35, 36}));
  EXPECT_NE(list.find(Cp("Δσ╬\\y,Ed╬r = 534.6 N/mm² > 1.5")), std::string::npos);

  Window_Model window("162", position);
  window.Online();
  window.Show(3);
  const Fatigue_Block& b = Current_Position.fatigue_block;
  ASSERT_EQ(b.point_count, 36);
  for (int i = 0; i < b.point_count; ++i) {
    SCOPED_TRACE(i + 1);
    const Notch_Point& point = b.points[i];
    if (point.kind < 0 || !point.active) continue;
    const std::string verdict = Format_Point_Verdict(point.utilisation).text;
    if (beyond.count(i + 1)) {
      EXPECT_EQ(verdict, "nicht ok");
    } else {
      EXPECT_FALSE(Utilisation_Failed(point.utilisation)) << point.utilisation;
    }
    EXPECT_EQ((point.unverified_components & NOTCH_COMPONENT_SIGMA_Z) != 0, i + 1 == 5 || i + 1 == 12);
  }
}
