#pragma once

#include <string>
#include <vector>

// Runs the built `cathome` with the arguments and a script on standard input; captures what it printed.
struct CathomeRun {
  int status = -1;
  std::string out;
  std::string err;
};

CathomeRun RunCathome(const std::vector<std::string>& args, const std::string& stdinText = "");

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};
