#include "cross_sections/profile_files.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "cross_sections/profile_library_link.h"
#include "platform/data_files.h"
#include "platform/regular_file.h"
#include "platform/wke_environment.h"
#include "platform/wke_messages.h"
#include "platform/cp850_text.h"
#include "shell/page_notices.h"
#include "shell/program_values.h"

namespace {

constexpr int NAME_BYTES = 16;         // name field of a PROFIL record
constexpr int KEY_LENGTH = 15;         // search key of the prefix search
constexpr int MAX_FIND_NAME = 36;      // name length that Find_Profile keeps
constexpr int BISECTION_ROUNDS = 11;   // rounds of the PROFIL bisection
constexpr int MAX_ROTATION = 8;        // a larger rotation count marks a damaged record
constexpr int TEXT_BUFFER = 512;
// The profile table and the profile manager's data file under DATA.
constexpr const char* PROFILE_TABLE = "PROFIL";
constexpr const char* PROFILE_DATA_TABLE = "ProfilData.bin";

struct Last_Profile {
  bool valid = false;
  std::string name;
  float floats[PROFILE_FILE_FLOATS] = {};
  char code[5] = {};
  int number = 0;
};

Last_Profile Last;
std::vector<std::unique_ptr<Profile_Data_Record>> Profile_Data_Cache;
Profile_Dimension_Record Dimension_Record;
bool Damaged_Profile_File_Shown = false;
bool Damaged_Profile_Data_Shown = false;

std::string Trimmed(const char* text) {
  std::string s = text ? text : "";
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

int Upper(char c) { return std::toupper(static_cast<unsigned char>(c)); }

// Compares a and b letter by letter without case; a text that ends first
// (a prefix of the other) is the smaller.
int Compare_No_Case(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (Upper(a[i]) != Upper(b[i])) return Upper(a[i]) < Upper(b[i]) ? -1 : 1;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool Equal_No_Case(const std::string& a, const std::string& b) { return Compare_No_Case(a, b) == 0; }

float Get_Float(const unsigned char* bytes) {
  uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = bits << 8 | bytes[i];
  return std::bit_cast<float>(bits);
}

std::string File_In_Data(const char* data, const char* name) { return std::string(data) + "/" + name; }

// Shows once per run that a profile file is damaged (never in batch mode).
void Report_Damaged_File(const std::string& path, bool& shown) {
  if (shown) return;
  shown = true;
  if (Program.batch_mode) return;
  Show_Notice("Lesefehler", {"Die Profildatei\n"_cp + path + "\nist beschädigt und wird nicht verwendet."_cp});
}

// The number of records of an open file, or -1 when its size is not a
// multiple of the record size.
long Record_Count(std::FILE* file, int record_size) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  if (size < 0 || size % record_size != 0) return -1;
  return size / record_size;
}

struct File_Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, File_Closer>;

bool Read_Record(std::FILE* file, long index, int size, unsigned char* out) {
  return std::fseek(file, index * size, SEEK_SET) == 0 && std::fread(out, 1, size, file) == static_cast<std::size_t>(size);
}

// Opens a profile table in the directory data with its record count; none
// when it cannot be opened or is damaged (the notice of a damaged file once
// per run and file).
File Open_Profile_Table(const char* data, const char* name, int record_size, bool& damaged_shown, long* count) {
  if (!data) return nullptr;
  const std::string path = File_In_Data(data, name);
  File file(Open_Data_File(path));
  if (!file) return nullptr;
  *count = Record_Count(file.get(), record_size);
  if (*count < 0) {
    Report_Damaged_File(path, damaged_shown);
    return nullptr;
  }
  return file;
}

using regular_file::File_Identity;
using regular_file::Identity_Of;

// The records of the profile table as last read whole, with the path and
// identity of the file they came from.
struct Profile_Table_Bytes {
  bool valid = false;
  std::string path;
  File_Identity identity;
  std::vector<unsigned char> bytes;
};

Profile_Table_Bytes Profile_Table;

// The records of the profile table under data: those kept when the file at
// the path is still the regular file they were read from, else read afresh
// through Open_Profile_Table (so a missing, refused or damaged file fails
// as every open of it does).  None when it cannot be read.
const std::vector<unsigned char>* Profile_Table_Records(const char* data) {
  if (!data) return nullptr;
  const std::string path = File_In_Data(data, PROFILE_TABLE);
  File_Identity now;
  if (Profile_Table.valid && Profile_Table.path == path && regular_file::Regular_File_Identity(path, &now) &&
      now == Profile_Table.identity)
    return &Profile_Table.bytes;
  Profile_Table = Profile_Table_Bytes{};
  long count = 0;
  File file = Open_Profile_Table(data, PROFILE_TABLE, PROFILE_FILE_RECORD_SIZE, Damaged_Profile_File_Shown, &count);
  if (!file) return nullptr;
  struct stat opened {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * PROFILE_FILE_RECORD_SIZE);
  if (::fstat(::fileno(file.get()), &opened) != 0 || std::fseek(file.get(), 0, SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    return nullptr;
  Profile_Table.path = path;
  Profile_Table.bytes = std::move(bytes);
  // Kept only when the file did not change while it was read.
  Profile_Table.valid = S_ISREG(opened.st_mode) && opened.st_size == static_cast<off_t>(Profile_Table.bytes.size());
  Profile_Table.identity = Identity_Of(opened);
  return &Profile_Table.bytes;
}

// The name of PROFIL record number (from 1), cut at its first blank.
bool Read_File_Name(std::FILE* file, int number, std::string& name) {
  unsigned char record[PROFILE_FILE_RECORD_SIZE];
  if (!Read_Record(file, number - 1, PROFILE_FILE_RECORD_SIZE, record)) return false;
  name.assign(reinterpret_cast<const char*>(record), NAME_BYTES);
  name = name.substr(0, std::min(name.find(' '), name.find('\0')));
  return true;
}

void Read_File_Values(std::FILE* file, int number, float* floats, char* code) {
  unsigned char record[PROFILE_FILE_RECORD_SIZE];
  if (!Read_Record(file, number - 1, PROFILE_FILE_RECORD_SIZE, record)) return;
  for (int i = 0; i < PROFILE_FILE_FLOATS; ++i) floats[i] = Get_Float(record + NAME_BYTES + 4 * i);
  std::memcpy(code, record + NAME_BYTES + 4 * PROFILE_FILE_FLOATS, 4);
  code[4] = '\0';
}

// Decodes a database record; false for a damaged one (rotation count above
// 8, or name and alias longer than the name block).
bool Decode_Data_Record(const unsigned char* r, Profile_Data_Record& entry) {
  const int n = r[0] & 0x0F;
  const int name_length = r[1], alias_length = r[2];
  if (n > MAX_ROTATION || name_length + alias_length > PROFILE_NAME_BLOCK) return false;
  static const char letters[] = "DUTLRKZEFO";
  const int family = r[0] >> 4;
  entry.family = family < 10 ? letters[family] : '?';
  entry.rotation = n;
  entry.kept_value = r[3];
  entry.flag_7 = r[4] >> 7 & 1, entry.flag_6 = r[4] >> 6 & 1;
  entry.flag_3_5 = r[4] >> 3 & 7, entry.flag_0_2 = r[4] & 7;
  std::string block;
  const int shift = (8 - n) % 8;
  for (int i = 0; i < name_length + alias_length; ++i) {
    const unsigned c = r[5 + i];
    block += static_cast<char>(((c << shift) | (c >> ((8 - shift) % 8))) & 0xFF);
  }
  entry.name = block.substr(0, name_length);
  entry.alias = block.substr(name_length);
  for (int i = 0; i < PROFILE_DATA_FLOATS; ++i) entry.f[i] = Get_Float(r + 5 + PROFILE_NAME_BLOCK + 4 * i);
  entry.f[12] *= 0.1f, entry.f[13] *= 0.1f;
  if (entry.family == 'Z') entry.f[1] = 2 * entry.f[1] - entry.f[2];
  return true;
}

bool Read_Data_Entry(std::FILE* file, long index, Profile_Data_Record& entry) {
  unsigned char record[PROFILE_DATA_RECORD_SIZE];
  return Read_Record(file, index, PROFILE_DATA_RECORD_SIZE, record) && Decode_Data_Record(record, entry);
}

// The 35 PROFIL floats of a database entry.
void Map_Data_To_File_Floats(const Profile_Data_Record& e, float* out) {
  for (int i = 0; i <= 8; ++i) out[i] = e.f[i];
  for (int i = 9; i <= 23; ++i) out[i] = e.f[i + 1];
  for (int i = 24; i <= 26; ++i) out[i] = e.f[i + 1];
  out[27] = e.f[29];
  out[28] = 0;
  for (int i = 29; i <= 32; ++i) out[i] = e.f[i + 1];
  out[33] = e.f[34];
  out[34] = 0;
  for (int i = 24; i < PROFILE_FILE_FLOATS; ++i) out[i] = std::max(out[i], 0.0f);
}

int Not_Found(float* floats, char* code) {
  if (floats) std::fill(floats, floats + PROFILE_FILE_FLOATS, 0.0f);
  if (code) std::strcpy(code, "ERR");
  return 0;
}

// Whether profiles are looked up in the profile manager's data file
// rather than in the profile table.
bool Profiles_From_Manager_Data() { return Is_Profile_Manager_Link_On() && Has_Profile_Manager(); }

}  // namespace

int Search_Profile_File(const char* key, std::FILE* file, int record_count, float* floats, char* code) {
  if (!key || !file || record_count < 1) return Not_Found(floats, code);
  const std::string wanted = key;
  int lo = 1, hi = record_count;
  auto matches = [&](int number) {
    std::string name;
    return Read_File_Name(file, number, name) && Equal_No_Case(name, wanted);
  };
  // The key lies above the record's name (1), below it (-1), or is equal (0).
  auto side = [&](int number) {
    std::string name;
    return Read_File_Name(file, number, name) ? Compare_No_Case(wanted, name) : 0;
  };
  for (int round = 0; round < BISECTION_ROUNDS; ++round) {
    const int mid = (lo + hi) / 2;
    for (int number : {lo, mid, hi}) {
      if (matches(number)) {
        Read_File_Values(file, number, floats, code);
        return number;
      }
    }
    if (hi - lo <= 1) break;
    for (int narrow = 0; narrow < 2 && hi - lo > 1; ++narrow) {
      const int m = (lo + hi) / 2;
      const int s = side(m);
      if (s > 0) lo = m;
      else if (s < 0) hi = m;
      else break;
    }
  }
  return Not_Found(floats, code);
}

int Find_Profile(const char* name, float* floats, char* code) {
  std::string wanted = Trimmed(name).substr(0, MAX_FIND_NAME);
  float values[PROFILE_FILE_FLOATS] = {};
  char found_code[5] = {};
  if (Last.valid && Last.name == wanted) {
    if (floats) std::copy(Last.floats, Last.floats + PROFILE_FILE_FLOATS, floats);
    if (code) std::memcpy(code, Last.code, 5);
    return Last.number;
  }
  int number = 0;
  if (Has_Profile_Manager()) {
    if (const Profile_Data_Record* entry = Find_Profile_Data(wanted.c_str())) {
      Map_Data_To_File_Floats(*entry, values);
      std::strcpy(found_code, "0   ");
      number = PROFILE_DATA_NUMBER;
    }
  } else {
    long count = 0;
    File file = Open_Profile_Table(std::getenv("DATA"), PROFILE_TABLE, PROFILE_FILE_RECORD_SIZE,
                                   Damaged_Profile_File_Shown, &count);
    if (file) number = Search_Profile_File(wanted.c_str(), file.get(), static_cast<int>(count), values, found_code);
  }
  if (number == 0) {
    Last = Last_Profile{};
    return Not_Found(floats, code);
  }
  Last.valid = true;
  Last.name = wanted;
  std::copy(values, values + PROFILE_FILE_FLOATS, Last.floats);
  std::memcpy(Last.code, found_code, 5);
  Last.number = number;
  if (floats) std::copy(values, values + PROFILE_FILE_FLOATS, floats);
  if (code) std::memcpy(code, found_code, 5);
  return number;
}

const Profile_Data_Record* Search_Profile_Data_File(const char* name) {
  if (!name) return nullptr;
  long count = 0;
  File file = Open_Profile_Table(WKEGetEnv("DATA"), PROFILE_DATA_TABLE, PROFILE_DATA_RECORD_SIZE,
                                 Damaged_Profile_Data_Shown, &count);
  if (!file || count == 0) return nullptr;
  const std::string key = name;
  auto entry = std::make_unique<Profile_Data_Record>();
  auto found = [&](long index) { return Read_Data_Entry(file.get(), index, *entry) && Equal_No_Case(entry->name, key); };
  // The entry read last, kept in the cache.
  auto keep = [&]() {
    Profile_Data_Cache.push_back(std::move(entry));
    return Profile_Data_Cache.back().get();
  };
  if (found(0) || found(count - 1)) return keep();
  long lo = 0, hi = count - 1;
  while (hi - lo > 1) {
    const long mid = (lo + hi) / 2;
    if (!Read_Data_Entry(file.get(), mid, *entry)) break;  // a damaged record ends the bisection
    const int side = Compare_No_Case(key, entry->name);
    if (side == 0) return keep();
    if (side > 0) lo = mid; else hi = mid;
  }
  for (long i = 0; i < count; ++i) {
    if (Read_Data_Entry(file.get(), i, *entry) && !entry->alias.empty() && Equal_No_Case(entry->alias, key))
      return keep();
  }
  return nullptr;
}

const Profile_Data_Record* Find_Profile_Data(const char* name) {
  if (!name) return nullptr;
  const std::string key = name;
  for (const auto& entry : Profile_Data_Cache)
    if (Equal_No_Case(entry->name, key) || (!entry->alias.empty() && Equal_No_Case(entry->alias, key)))
      return entry.get();
  return Search_Profile_Data_File(name);
}

const Profile_Dimension_Record* Fill_Dimension_Record_From_Data(const Profile_Data_Record* entry) {
  if (!entry) return nullptr;
  Dimension_Record = Profile_Dimension_Record{};
  Dimension_Record.type = entry->family;
  const std::string name = entry->alias.empty() ? std::string("neues Profil   ") : entry->alias.substr(0, 19);
  std::memcpy(Dimension_Record.name, name.c_str(), name.size() + 1);
  for (int i = 0; i <= 8; ++i) Dimension_Record.f[i] = entry->f[i];
  for (int i = 9; i < PROFILE_DIMENSION_FLOATS; ++i) Dimension_Record.f[i] = entry->f[i + 1];
  return &Dimension_Record;
}

const Profile_Dimension_Record* Get_Profile_Dimensions(const char* name) {
  if (!name) return nullptr;
  if (Profiles_From_Manager_Data())
    return Fill_Dimension_Record_From_Data(Find_Profile_Data(name));
  std::string key = Trimmed(name).substr(0, KEY_LENGTH);
  for (char& c : key) c = static_cast<char>(Upper(c));
  const std::size_t length = key.size();
  if (length == 0) return nullptr;  // an empty key would match the first record
  const std::vector<unsigned char>* table = Profile_Table_Records(WKEGetEnv("DATA"));
  if (!table) return nullptr;
  for (std::size_t at = 0; at < table->size(); at += PROFILE_FILE_RECORD_SIZE) {
    const unsigned char* record = table->data() + at;
    bool match = true;
    for (std::size_t k = 0; k < length && match; ++k) match = Upper(static_cast<char>(record[k])) == key[k];
    if (!match) continue;
    Dimension_Record = Profile_Dimension_Record{};
    Dimension_Record.type = static_cast<char>(record[NAME_BYTES + 4 * PROFILE_FILE_FLOATS + 3]);
    std::string padded = key + std::string(KEY_LENGTH - length, ' ');
    std::memcpy(Dimension_Record.name, padded.c_str(), padded.size() + 1);
    for (int k = 0; k < PROFILE_DIMENSION_FLOATS; ++k) Dimension_Record.f[k] = Get_Float(record + NAME_BYTES + 4 * k);
    return &Dimension_Record;
  }
  return nullptr;
}

std::string Missing_Profile_Table() {
  const char* name = Profiles_From_Manager_Data() ? PROFILE_DATA_TABLE : PROFILE_TABLE;
  const char* data = WKEGetEnv("DATA");
  if (!data) return name;
  const std::string path = File_In_Data(data, name);
  // Only a file known to be absent is missing (a directory that cannot be
  // searched is not said to lack it).
  std::error_code error;
  const bool there = std::filesystem::exists(path, error);
  return there || error ? std::string() : path;
}

int Get_Profile_Family(const char* name) {
  if (!name) return 0;
  if (Has_Profile_Manager()) {
    if (const Profile_Data_Record* entry = Find_Profile_Data(Trimmed(name).c_str())) {
      switch (entry->family) {
        case 'D': return 1;
        case 'T': return 2;
        case 'U': return 3;
        case 'R': return 4;
        case 'L': return 5;
        case 'Z': return 6;
        case 'K': return 7;
        case 'F': return 11;
        case 'O': return 12;
        default: break;  // E falls through to the first letter
      }
    }
  }
  const std::string text = Trimmed(name);
  if (text.empty()) return 0;
  const int first = Upper(text[0]);
  const int second = text.size() > 1 ? Upper(text[1]) : 0;
  if (first == '1' || first == 'T' || text[0] == "½"_cp[0]) return 2;
  switch (first) {
    case 'C': case 'U': return 3;
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
  }
}

int Get_Descriptor_Type_Of_Profile(const char* name) {
  static const int types[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const int family = Get_Profile_Family(name);
  return family >= 1 && family <= 13 ? types[family - 1] : -1;
}

const char* Trim_Into_Buffer(const char* text) {
  static char buffer[TEXT_BUFFER];
  const std::string s = Trimmed(text).substr(0, TEXT_BUFFER - 1);
  std::memcpy(buffer, s.c_str(), s.size() + 1);
  return buffer;
}

const char* Pad_Into_Buffer(const char* text, int width) {
  static char buffer[TEXT_BUFFER];
  width = std::clamp(width, 0, TEXT_BUFFER - 1);
  std::string s = text ? text : "";
  s.resize(width, ' ');
  std::memcpy(buffer, s.c_str(), s.size() + 1);
  return buffer;
}
