#pragma once

#include <string_view>

namespace Runtime {

class TypeRegistry;

struct Game {
  /// Its content is the folder share/<contentName> beside the program.
  std::string_view contentName;
  void (*registerTypes)(TypeRegistry&);
};

/// A game's whole `main`: reads the command line, runs until told to quit, and gives the exit code.
int RunGame(int argc, const char* const* argv, const Game& game);

}  // namespace Runtime
