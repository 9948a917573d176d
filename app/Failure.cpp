#include "app/Failure.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <streambuf>
#include <typeinfo>

#include "EkCommon/ScopeExit.h"
#include "app/OneLine.h"
#include "platform/host/Reason.h"

namespace {

// Writes into the standard output of C, as the standard stream does, and keeps why the first write failed: once the
// failure is noticed, the system's reason is long gone.
class CheckedOutput : public std::streambuf {
 public:
  void RequireWritten() {
    if (std::fflush(stdout) != 0) Failed();
    if (error_ != 0 || std::ferror(stdout))
      throw Failure("the standard output: " + stand_in::ErrorText(error_ ? error_ : EIO));
  }

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    return std::fputc(c, stdout) == EOF ? Failed() : c;
  }
  std::streamsize xsputn(const char* bytes, std::streamsize size) override {
    const auto put = static_cast<std::streamsize>(std::fwrite(bytes, 1, static_cast<std::size_t>(size), stdout));
    if (put != size) Failed();
    return put;
  }
  int sync() override { return std::fflush(stdout) == 0 ? 0 : Failed(); }

 private:
  int_type Failed() {
    if (error_ == 0) error_ = errno;
    return traits_type::eof();
  }

  int error_ = 0;
};

}  // namespace

void RequireFile(Gzad::ErrorStatus status, const std::filesystem::path& file) {
  if (status == Gzad::eOk) return;
  std::string reason = gzadStatusText(status);
  if (status == Gzad::eFileAccess || status == Gzad::eFileNotFound) {
    const int error = stand_in::LastReason().error;
    // The file itself is missing only where its folder is there.
    std::error_code ignored;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (error == ENOENT) reason = std::filesystem::is_directory(folder, ignored) ? "no such file" : "no such folder";
    if (error != ENOENT && error != 0) reason = stand_in::ErrorText(error);
  }
  throw Failure(file.string() + ": " + reason);
}

int Complain(std::string_view line, int status) {
  WriteFailureLine(line);
  return status;
}

std::string Thrown() {
  try {
    throw;
  } catch (const std::exception& failure) {
    const std::string_view what = failure.what();
    return what.empty() ? "stopped by an exception that gives no reason" : std::string(what);
  } catch (Gzad::ErrorStatus status) {
    return gzadStatusText(status);
  } catch (...) {
    // Such as an int or a string literal, whose value may say nothing, or point at what is gone.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "stopped by an exception of unknown type";
    int unreadable = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &unreadable), &std::free);
    return std::string("stopped by an exception of type ") + (name ? name.get() : type->name());
  }
}

int Reporting(const std::function<void()>& work) try {
  CheckedOutput output;
  const ScopeExit restore([previous = std::cout.rdbuf(&output)] { std::cout.rdbuf(previous); });
  work();
  output.RequireWritten();
  return 0;
} catch (...) {
  return Complain(Thrown());
}
