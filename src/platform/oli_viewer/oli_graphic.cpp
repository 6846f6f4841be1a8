/*
 * Turns one graphic block, given as text lines, into HTML with an inline SVG. Render_Graphic_Block
 * takes the captions and the window from the first lines, then feeds the remaining lines one at a
 * time to an Svg_Picture, which appends SVG elements to one growing string. State records change
 * the current colour, line width, dashes and text settings, and a drawing record uses them as they
 * stand when it is read, so records must go in by list order. A picture record loads another file
 * and draws it through a second, nested Svg_Picture whose body is copied into the outer one.
 */
#include "platform/oli_viewer/oli_graphic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

#include "platform/cp850_text.h"
#include "platform/oli_viewer/oli_text.h"
#include "platform/regular_file.h"

namespace oli_viewer {

namespace {

constexpr double LINE_WIDTH_PER_CLASS_CM = 0.01;
constexpr double THINNEST_LINE_CM = 0.005;
constexpr double DEFAULT_TEXT_HEIGHT_CM = 0.3;
constexpr double PI = 3.14159265358979323846;
constexpr long PICTURE_FILE_LIMIT = 256 * 1024;  // bytes; a picture file is a few kilobytes

// Record kinds.
enum Record_Kind {
  LINE = 1, TEXT_AT = 3, LINE_WIDTH = 4, TEXT_STYLE = 7, TEXT_FONT = 8, ANCHORED_TEXT = 9,
  ROTATED_TEXT = 10, TEXT_HEIGHT = 13, TEXT_ANGLE = 14, FILLED_POLYGON = 18, FILL_NUMBER = 20,
  FILLED_RECTANGLE = 24, PICTURE = 27, SAVE_STATE = 30, RESTORE_STATE = 31, DASH = 38, COLOUR = 50,
  SAVE_COLOUR = 52, RESTORE_COLOUR = 53,
};

// Anchor code 200 + h + v of the text records: h 1 left, 2 centre, 4 right;
// v 0 top, 8 middle, 24 bottom.
constexpr int ANCHOR_BASE = 200;
// 225 is 200 + 1 + 24: left and bottom, which Text writes as "start" and "alphabetic".
constexpr int ANCHOR_BASELINE_LEFT = 225;

// Components are kept as the record gives them; Rgb limits them when they are written.
struct Colour {
  int r = 0, g = 0, b = 0;
};

// Saved and restored as a whole, so restoring a state brings back its colour too.
struct Graphic_State {
  Colour colour;
  int width_class = 1;
  std::vector<double> dashes;  // cm; empty: solid
  double text_height = DEFAULT_TEXT_HEIGHT_CM;
  double text_angle = 0.0;     // degrees, counter-clockwise in list coordinates
};

// Four decimals without trailing zeros: 2.5 becomes "2.5000", then "2.5"; 10 becomes "10.0000",
// then "10.", then "10". The decimal point stops the stripping, so zeros of the whole part stay. A
// small negative value such as -0.00001 would end as "-0" and is written as "0".
std::string Number(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s(text);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// Each component is brought into 0 to 255 first, so 300 is written as 255 and -5 as 0.
std::string Rgb(const Colour& c) {
  const auto component = [](int v) { return std::to_string(std::clamp(v, 0, 255)); };
  return "rgb(" + component(c.r) + "," + component(c.g) + "," + component(c.b) + ")";
}

// The numbers of a record line before its text, if any.
std::vector<double> Numbers_Of(const std::string& line) {
  // Cutting at this byte keeps digits inside a text from being counted as fields. In a line
  // without it, find gives npos and substr keeps the whole line.
  return Read_Numbers(line.substr(0, line.find('\xAE')));
}

// The lines of a picture file (oli_graphic.h), or none.
std::vector<std::string> Picture_File_Lines(const std::string& directory, const std::string& record_file);

// Holds the mapping from list coordinates to the page, the current state with its two save stacks,
// and the SVG written so far. Nothing already in body_ is changed by a later record.
class Svg_Picture {
 public:
  // picture_directory: where the pictures of records 27 are found; none
  // inside a picture file, so that a picture never draws another.
  Svg_Picture(double x1, double x2, double y1, double y2, const std::string* picture_directory)
      : x1_(x1), y2_(y2), sx_(x2 >= x1 ? 1.0 : -1.0), sy_(y2 > y1 ? 1.0 : -1.0),
        width_(std::fabs(x2 - x1)), height_(std::fabs(y2 - y1)), picture_directory_(picture_directory) {}

  // v[0] is the record kind, so v[i] is the field i places after it, and need(n) counts the kind
  // as well: a line needs 5 numbers for its four coordinates. A record with too few numbers is
  // passed over without an error.
  void Record(const std::string& line) {
    const std::vector<double> v = Numbers_Of(line);
    if (v.empty()) return;
    const int kind = Record_Int(v[0]);
    const auto need = [&](std::size_t n) { return v.size() >= n; };
    switch (kind) {
      case LINE:
        if (need(5)) Line(v[1], v[2], v[3], v[4]);
        break;
      case TEXT_AT:
        // Carries no anchor code of its own, so the baseline's left end is used, and the current
        // text angle applies.
        if (need(3)) Text(v[1], v[2], ANCHOR_BASELINE_LEFT, true, Quoted_Text(line));
        break;
      case LINE_WIDTH:
        if (need(2)) state_.width_class = Record_Int(v[1]);
        break;
      case ANCHORED_TEXT:
      case ROTATED_TEXT:
        // The anchor code is the sixth number. Kind 9 ignores the current text angle; only kind 10
        // is turned by it.
        if (need(6)) Text(v[1], v[2], Record_Int(v[5]), kind == ROTATED_TEXT, Quoted_Text(line));
        break;
      case TEXT_HEIGHT:
        // A height of zero or below is ignored and the former height stays in force.
        if (need(2) && v[1] > 0) state_.text_height = v[1];
        break;
      case TEXT_ANGLE:
        if (need(2)) state_.text_angle = v[1];
        break;
      case FILLED_POLYGON:
        Polygon(v);
        break;
      case FILLED_RECTANGLE:
        if (need(5)) Rectangle(v[1], v[2], v[3], v[4]);
        break;
      case PICTURE:
        if (need(3) && picture_directory_) Picture(v[2], line);  // none inside a picture file
        break;
      case SAVE_STATE: saved_states_.push_back(state_); break;
      case RESTORE_STATE:
        // The copy must come before the pop, which destroys the saved element. A restore without a
        // matching save changes nothing.
        if (!saved_states_.empty()) state_ = saved_states_.back(), saved_states_.pop_back();
        break;
      case DASH: {
        // Clearing first makes a record with count 0, or with no count, switch back to a solid
        // line.
        state_.dashes.clear();
        const int count = need(2) ? Record_Int(v[1]) : 0;
        // "38 2 0.3 0.1" stores v[2] = 0.3 and v[3] = 0.1. The second condition stops at the end
        // of the record when the count promises more lengths than it holds.
        for (int i = 0; i < count && static_cast<std::size_t>(i + 2) < v.size(); ++i) state_.dashes.push_back(v[i + 2]);
        break;
      }
      case COLOUR:
        if (need(4)) state_.colour = {Record_Int(v[1]), Record_Int(v[2]), Record_Int(v[3])};
        break;
      // The colour has a stack of its own, so colour saves and state saves need not be nested in
      // each other.
      case SAVE_COLOUR: saved_colours_.push_back(state_.colour); break;
      case RESTORE_COLOUR:
        if (!saved_colours_.empty()) state_.colour = saved_colours_.back(), saved_colours_.pop_back();
        break;
      default: break;  // text style, font and fill numbers, unknown records
    }
  }

  // With body(), these let an outer picture embed this one under an <svg> tag of its own instead
  // of the one Svg() writes.
  double width() const { return width_; }
  double height() const { return height_; }
  const std::string& body() const { return body_; }

  std::string Svg() const {
    return "<svg class=\"oli-graphic\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width_) +
           "cm\" height=\"" + Number(height_) + "cm\" viewBox=\"0 0 " + Number(width_) + " " + Number(height_) +
           "\" data-window=\"" + window_text_ + "\">\n" + body_ + "</svg>\n";
  }
  // The window line is list text in code page 850, as every other text.
  void Set_Window_Text(const std::string& text) { window_text_ = Escape_Html(cp850::Cp850_To_Utf8(text, true)); }

 private:
  // For a window from x1 = 10 to x2 = 0, sx_ is -1 and x = 4 lands at (4 - 10) * -1 = 6.
  double X(double x) const { return (x - x1_) * sx_; }
  // SVG's y grows downward, hence the subtraction from y2_: with y1 = 0 and y2 = 5, y = 1 lands at
  // 4. With y1 = 5 and y2 = 0, sy_ is -1 and y = 1 lands at 1.
  double Y(double y) const { return (y2_ - y) * sy_; }

  std::string Stroke() const {
    // Class 3 gives 0.03 cm; class 0 would give no width and is raised to the thinnest line.
    const double width = std::max(THINNEST_LINE_CM, state_.width_class * LINE_WIDTH_PER_CLASS_CM);
    std::string s = " stroke=\"" + Rgb(state_.colour) + "\" stroke-width=\"" + Number(width) + "\"";
    if (!state_.dashes.empty()) {
      s += " stroke-dasharray=\"";
      for (std::size_t i = 0; i < state_.dashes.size(); ++i) s += (i ? " " : "") + Number(state_.dashes[i]);
      s += "\"";
    }
    return s;
  }

  void Line(double xa, double ya, double xb, double yb) {
    body_ += "<line x1=\"" + Number(X(xa)) + "\" y1=\"" + Number(Y(ya)) + "\" x2=\"" + Number(X(xb)) + "\" y2=\"" +
             Number(Y(yb)) + "\"" + Stroke() + " stroke-linecap=\"round\"/>\n";
  }

  // v[1] is the number of corners and the x, y pairs begin at v[2].
  void Polygon(const std::vector<double>& v) {
    if (v.size() < 2) return;
    // A negative count must become 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t n = static_cast<std::size_t>(std::max(0, Record_Int(v[1])));
    std::string points;
    // The test is on the index of the y value, so a last x without its y is dropped, and a count
    // that is too large ends with the record.
    for (std::size_t i = 0; i < n && 3 + 2 * i < v.size(); ++i)
      points += (i ? " " : "") + Number(X(v[2 + 2 * i])) + "," + Number(Y(v[3 + 2 * i]));
    body_ += "<polygon points=\"" + points + "\" fill=\"" + Rgb(state_.colour) + "\" fill-rule=\"evenodd\"/>\n";
  }

  void Rectangle(double xa, double ya, double xb, double yb) {
    // The corners are compared after mapping, because a window running leftward or downward swaps
    // them, while <rect> needs its upper left corner and sizes that are not negative.
    const double left = std::min(X(xa), X(xb)), top = std::min(Y(ya), Y(yb));
    body_ += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(std::fabs(X(xb) - X(xa))) +
             "\" height=\"" + Number(std::fabs(Y(yb) - Y(ya))) + "\" fill=\"" + Rgb(state_.colour) + "\"/>\n";
  }

  // Takes the whole line besides the height, since the file name is text that the parsed numbers
  // do not hold.
  void Picture(double height, const std::string& line) {
    std::string name = line;
    const std::size_t start = name.find_first_not_of(" ");
    // "27 0 <height> <file>": the file is the fourth word to the end
    std::istringstream words(name.substr(start == std::string::npos ? 0 : start));
    std::string kind, zero, h;
    words >> kind >> zero >> h;
    std::string file;
    std::getline(words, file);
    // When nothing but blanks is left, find_first_not_of gives npos; the minimum turns that into
    // the string's length, so substr yields an empty name instead of throwing.
    file = file.substr(std::min(file.size(), file.find_first_not_of(' ')));
    // Limited to the block's height, so the offset height_ - shown is not negative: a height of 2
    // in a block of 5 starts at y = 3, a height of 8 is cut to 5 and starts at 0.
    const double shown = std::min(height, height_);
    if (picture_directory_ && shown > 0) {
      const std::vector<std::string> lines = Picture_File_Lines(*picture_directory_, file);
      const std::vector<double> window = lines.empty() ? std::vector<double>{} : Numbers_Of(lines[0]);
      // The window must have an extent both ways, as an SVG viewBox with a zero side draws
      // nothing.
      if (window.size() >= 4 && window[0] != window[1] && window[2] != window[3]) {
        // The nested picture starts from the default state, not the block's current one, and its
        // null directory makes Record skip any picture record in the file.
        Svg_Picture picture(window[0], window[1], window[2], window[3], nullptr);
        for (std::size_t i = 1; i < lines.size(); ++i) picture.Record(lines[i]);
        // The picture's window, scaled alike both ways, fills the block's
        // width and the record's height at the block's foot.
        body_ += "<svg class=\"oli-picture\" data-picture=\"" + Escape_Html(Plain_List_Text(file)) + "\" x=\"0\" y=\"" +
                 Number(height_ - shown) + "\" width=\"" + Number(width_) + "\" height=\"" + Number(shown) +
                 "\" viewBox=\"0 0 " + Number(picture.width()) + " " + Number(picture.height()) +
                 "\" preserveAspectRatio=\"xMidYMid meet\">\n" + picture.body() + "</svg>\n";
        return;
      }
    }
    // Reached when the file gave no lines, its first line is no usable window, or the height to
    // show is not above zero.
    body_ += "<g class=\"picture\"><rect x=\"0\" y=\"0\" width=\"" + Number(width_) + "\" height=\"" +
             Number(std::min(height, height_)) + "\" fill=\"none\" stroke=\"rgb(160,160,160)\" stroke-width=\"0.01\" "
             "stroke-dasharray=\"0.1 0.05\"/><text x=\"" + Number(width_ / 2) + "\" y=\"" +
             Number(std::min(height, height_) / 2) + "\" font-size=\"0.25\" text-anchor=\"middle\" "
             "dominant-baseline=\"central\" fill=\"rgb(110,110,110)\">" + Escape_Html(Plain_List_Text(file)) +
             "</text></g>\n";
  }

  void Text(double x, double y, int code, bool rotated, const std::string& text) {
    const int anchor = code - ANCHOR_BASE;
    // The low three bits hold the horizontal part and the rest the vertical one. Code 210 leaves
    // 10: 10 & 7 = 2 is centre, 10 & ~7 = 8 is middle. Values outside the table fall back to
    // "start" and "alphabetic".
    const int horizontal = anchor & 7;
    const int vertical = anchor & ~7;
    const char* text_anchor = horizontal == 2 ? "middle" : horizontal == 4 ? "end" : "start";
    const char* baseline = vertical == 0 ? "hanging" : vertical == 8 ? "central" : "alphabetic";
    const double px = X(x), py = Y(y);
    std::string transform;
    if (rotated && state_.text_angle != 0.0) {
      const double a = state_.text_angle * PI / 180.0;
      // The reading direction (cos a, sin a) is mapped like a point, with y negated because SVG's
      // y points down and its rotate turns clockwise. In an ordinary window 30 degrees becomes
      // -30.
      double degrees = std::atan2(-std::sin(a) * sy_, std::cos(a) * sx_) * 180.0 / PI;
      // An angle of 135 degrees maps to -135, which reads leftward, and becomes 45.
      if (Reads_Right_To_Left(std::cos(degrees * PI / 180.0))) degrees += 180.0;
      // Brings the sum back into range after the half turn: 150 + 180 = 330 becomes -30.
      if (degrees > 180.0) degrees -= 360.0;
      // An angle of 180 degrees ends at about 0 after the half turn, so no transform is written
      // for it.
      if (std::fabs(degrees) > 1e-9)
        transform = " transform=\"rotate(" + Number(degrees) + " " + Number(px) + " " + Number(py) + ")\"";
    }
    body_ += "<text x=\"" + Number(px) + "\" y=\"" + Number(py) + "\" font-size=\"" + Number(state_.text_height) +
             "\" text-anchor=\"" + text_anchor + "\" dominant-baseline=\"" + baseline + "\" fill=\"" +
             Rgb(state_.colour) + "\"" + transform + ">" + Tspans(text) + "</text>\n";
  }

  // Starts in plain style for each text. A coloured run's own fill overrides that of the enclosing
  // <text>, and the 70% size is relative to the current text height.
  static std::string Tspans(const std::string& bytes) {
    Text_Style style;
    std::string out;
    for (const Text_Run& run : Split_List_Text(bytes, style)) {
      if (run.tab) {
        out += " ";
        continue;
      }
      std::string attributes;
      const Text_Style& s = run.style;
      if (s.strong || s.secondary || s.verdict) attributes += " font-weight=\"bold\"";
      if (s.title) attributes += " text-decoration=\"underline\"";
      if (s.coloured) attributes += " fill=\"" + Rgb({s.red, s.green, s.blue}) + "\"";
      if (s.subscript) attributes += " baseline-shift=\"sub\" font-size=\"70%\"";
      if (s.superscript) attributes += " baseline-shift=\"super\" font-size=\"70%\"";
      out += attributes.empty() ? Escape_Html(run.text) : "<tspan" + attributes + ">" + Escape_Html(run.text) + "</tspan>";
    }
    return out;
  }

  double x1_, y2_, sx_, sy_, width_, height_;
  // Borrowed, not owned: the directory string must outlive the picture. Null means that picture
  // records are passed over.
  const std::string* picture_directory_;
  Graphic_State state_;
  std::vector<Graphic_State> saved_states_;
  std::vector<Colour> saved_colours_;
  std::string body_;
  std::string window_text_;
};

// Any refusal or failure gives an empty list, which Picture answers with the labelled frame.
std::vector<std::string> Picture_File_Lines(const std::string& directory, const std::string& record_file) {
  // "%FONT%\<name>.ocm": only a plain file name in the directory itself, so
  // that a list cannot make the viewer read any other file.
  constexpr std::string_view PLACEHOLDER = "%FONT%";
  if (directory.empty() || record_file.compare(0, PLACEHOLDER.size(), PLACEHOLDER) != 0) return {};
  std::string name = record_file.substr(PLACEHOLDER.size());
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty() || (name[0] != '\\' && name[0] != '/')) return {};
  name.erase(0, 1);
  // Neither slash nor backslash is among the allowed characters, so a name such as "a/b.ocm" is
  // refused, and the ban on a leading dot rules out "..".
  const bool plain = !name.empty() && name[0] != '.' && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
  if (!plain) return {};
  const std::string path = directory + "/" + name;
  std::FILE* in = regular_file::Open_Stream(path);
  if (!in) return {};
  // One byte more than the limit is asked for, so a file that is too large shows itself by filling
  // the extra byte and is refused, not cut short.
  std::string bytes(static_cast<std::size_t>(PICTURE_FILE_LIMIT) + 1, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
  // The stream's error state has to be read before fclose, after which the stream may no longer be
  // used.
  const bool failed = std::ferror(in) != 0 || bytes.size() > static_cast<std::size_t>(PICTURE_FILE_LIMIT);
  std::fclose(in);
  if (failed) return {};
  std::vector<std::string> lines;
  std::istringstream text(bytes);
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a line whose sole number is -1 ends the records; one that merely begins with -1 is
    // kept.
    if (Numbers_Of(line) == std::vector<double>{-1.0}) break;  // the end of the records
    // Empty lines are dropped, so the window is the first line with content.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A caption line " c1 c2 c3[ texts]": the texts after the three flags.
std::string Caption_Text(const std::string& line) {
  std::istringstream in(line);
  int flags[3] = {0, 0, 0};
  in >> flags[0] >> flags[1] >> flags[2];
  // Fewer than three readable flags, or three zeros, mean no caption: " 0 1 0 Title" gives
  // "Title", " 0 0 0 Title" gives nothing.
  if (!in || (flags[0] == 0 && flags[1] == 0 && flags[2] == 0)) return "";
  std::string rest;
  std::getline(in, rest);
  const std::size_t start = rest.find_first_not_of(' ');
  return start == std::string::npos ? "" : rest.substr(start);
}

}  // namespace

std::string Render_Graphic_Block(const std::vector<std::string>& lines, const std::string& picture_directory) {
  std::string captions[2];
  for (std::size_t i = 0; i < 2 && i < lines.size(); ++i) captions[i] = Caption_Text(lines[i]);
  std::size_t next = 2;
  if (next < lines.size() && Numbers_Of(lines[next]) == std::vector<double>{-1.0}) ++next;
  std::vector<double> window = next < lines.size() ? Numbers_Of(lines[next]) : std::vector<double>{};
  // A window line with too few numbers becomes a picture of no size instead of reading past the
  // end of the vector.
  if (window.size() < 4) window = {0.0, 0.0, 0.0, 0.0};
  Svg_Picture picture(window[0], window[1], window[2], window[3], &picture_directory);
  if (next < lines.size()) picture.Set_Window_Text(lines[next]);
  for (std::size_t i = next + 1; i < lines.size(); ++i) picture.Record(lines[i]);

  // The first caption goes above the picture and the second below it; an empty caption leaves no
  // element behind.
  std::string html;
  if (!captions[0].empty())
    html += "<div class=\"graphic-caption\">" + Escape_Html(Plain_List_Text(captions[0])) + "</div>\n";
  html += picture.Svg();
  if (!captions[1].empty())
    html += "<div class=\"graphic-caption\">" + Escape_Html(Plain_List_Text(captions[1])) + "</div>\n";
  return html;
}

}  // namespace oli_viewer
