/*
 * Turns a file of fixed-size binary records into profiles and picks those to display. Reading
 * fills the caller's vector; selection then works out each profile's family from its name alone,
 * applies the filter and returns sorted pointers into that vector.
 */
#include "profile_library.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "platform/data_files.h"

namespace {

constexpr std::size_t RECORD_SIZE = 160;
constexpr std::size_t NAME_SIZE = 16;

// Assembles the four bytes from the highest down, so the file is little-endian whatever the host:
// 00 00 F0 41 gives 0x41F00000, which is 30.0.
float Float_At(const std::string& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return std::bit_cast<float>(bits);
}

bool Starts_With(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

// The name without blanks, upper case: the form the filter is compared in.
std::string Plain(const std::string& text) {
  std::string plain;
  for (const char c : text)
    if (c != ' ') plain += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return plain;
}

}  // namespace

bool Read_Profile_Library(const std::string& path, std::vector<Library_Profile>* profiles, std::string* error) {
  std::string bytes;
  if (!Read_Data_File(path, &bytes)) return *error = "nicht lesbar", false;
  // A whole number of records is required, and the caller's vector is cleared only after this
  // check, so a failure leaves it untouched.
  if (bytes.empty() || bytes.size() % RECORD_SIZE != 0) return *error = "keine Profildatei", false;
  profiles->clear();
  for (std::size_t at = 0; at < bytes.size(); at += RECORD_SIZE) {
    Library_Profile p;
    p.name = bytes.substr(at, NAME_SIZE);
    p.name.erase(std::min(p.name.find(' '), p.name.find('\0')));
    const auto f = [&](int i) { return static_cast<double>(Float_At(bytes, at + NAME_SIZE + 4 * static_cast<std::size_t>(i))); };
    // Lengths are stored in cm and kept in mm: 30.0 becomes 300.
    p.h = 10 * f(0);
    p.b = 10 * f(1);
    p.t_w = 10 * f(2);
    p.t_f = 10 * f(3);
    p.A = f(4);
    p.I_y = f(9);
    p.I_z = f(10);
    if (!p.name.empty()) profiles->push_back(p);
  }
  return true;
}

int Family_Of(const std::string& name) {
  const auto last_is = [&](char c) { return !name.empty() && name.back() == c; };
  if (Starts_With(name, "IPE")) return 0;
  if (Starts_With(name, "HE") && name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[2]))) {
    if (last_is('A')) return 1;
    if (last_is('B')) return 2;
    if (last_is('M')) return 3;
  }
  if (Starts_With(name, "UPN")) return 4;
  if (Starts_With(name, "UPE")) return 5;
  // The count of X separates the angles: L120X10 has one and is equal, L150X100X10 has two.
  if (Starts_With(name, "L") && name.size() > 1 && std::isdigit(static_cast<unsigned char>(name[1])))
    return std::count(name.begin(), name.end(), 'X') == 2 ? 7 : 6;
  return PROFILE_FAMILY_COUNT - 1;
}

// The pointers stay valid only while the vector is neither changed nor destroyed. An empty filter
// matches every name.
std::vector<const Library_Profile*> Profiles_Shown(const std::vector<Library_Profile>& profiles, int family,
                                                  const std::string& filter) {
  const std::string wanted = Plain(filter);
  std::vector<const Library_Profile*> shown;
  for (const Library_Profile& p : profiles)
    if (Family_Of(p.name) == family && Plain(p.name).find(wanted) != std::string::npos) shown.push_back(&p);
  // Sorts by dimensions because text order would put IPE100 before IPE80.
  std::stable_sort(shown.begin(), shown.end(), [](const Library_Profile* a, const Library_Profile* b) {
    return std::tie(a->h, a->b, a->t_f, a->t_w) < std::tie(b->h, b->b, b->t_f, b->t_w);
  });
  return shown;
}
