#include "platform/wke_script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/wke_trace.h"

namespace {

struct Script_State {
  bool loaded = false;
  std::vector<std::vector<std::string>> commands;
  std::size_t next_answer = 0;
};

Script_State& State() {
  static Script_State state;
  return state;
}

void Load_Script(Script_State& s) {
  if (s.loaded) return;
  s.loaded = true;
  const char* path = std::getenv("WKE_SCRIPT");
  if (!path || !*path) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Trace_Environment_Call("script %s not readable", Trace_Text(path));
    return;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> command;
    for (std::string w; words >> w;) command.push_back(w);
    if (command.empty() || command[0][0] == '#') continue;
    s.commands.push_back(std::move(command));
  }
}

}  // namespace

const std::vector<std::vector<std::string>>& Script_Commands() {
  Script_State& s = State();
  Load_Script(s);
  return s.commands;
}

Script_Answer Take_Script_Answer() {
  Script_State& s = State();
  Load_Script(s);
  while (s.next_answer < s.commands.size()) {
    const auto& command = s.commands[s.next_answer++];
    if (command[0] != "answer" || command.size() < 2) continue;
    const std::string& word = command[1];
    if (word == "ok") return Script_Answer::ok;
    if (word == "yes") return Script_Answer::yes;
    if (word == "no") return Script_Answer::no;
    if (word == "cancel") return Script_Answer::cancel;
    Trace_Environment_Call("script: unknown answer %s", Trace_Text(word.c_str()));
  }
  return Script_Answer::none;
}

void Reset_Interaction_Script() { State() = Script_State{}; }
