// The browser's HTTP client against a local server, run by Node (which has the same fetch()
// as a browser): a body, an error status, a timeout, a refused address and a non-HTTP address,
// all reported through Poll() without blocking. Built by the web preset only; fetch-test.mjs
// starts the server and runs it with the server's address.
#include <emscripten.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/web/FetchHttpClient.h"

namespace {

struct Run {
  engine::FetchHttpClient client;
  std::map<std::string, engine::HttpResult> results;
  int polls = 0;
  int failures = 0;

  void Expect(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
  }
};

void Tick(void* data) {
  auto* run = static_cast<Run*>(data);
  run->client.Poll();
  ++run->polls;
  if (run->client.PendingCount() > 0 && run->polls < 2000) return;
  emscripten_cancel_main_loop();
  const auto& r = run->results;
  run->Expect(run->client.PendingCount() == 0, "every request finished");
  run->Expect(r.count("body") && !r.at("body").error && r.at("body").status == 200 &&
                  r.at("body").body == "hello, garage",
              "a 200 answer hands over its body");
  run->Expect(r.count("missing") && r.at("missing").error && r.at("missing").status == 404,
              "a 404 answer is an error with its status");
  run->Expect(r.count("slow") && r.at("slow").error && r.at("slow").status == 0 &&
                  r.at("slow").message == "timed out",
              "a request past its timeout is aborted and reported as timed out");
  run->Expect(r.count("refused") && r.at("refused").error && r.at("refused").status == 0,
              "a refused connection is an error without a status");
  run->Expect(
      r.count("ftp") && r.at("ftp").error && r.at("ftp").message.find("http") != std::string::npos,
      "an address that is not http or https is refused before the network");
  std::printf("fetch: %d polls\n", run->polls);
  emscripten_force_exit(run->failures == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: web_fetch_test http://127.0.0.1:PORT/ REFUSED_PORT\n");
    return 2;
  }
  const std::string base = argv[1];
  auto* run = new Run();  // lives until the forced exit
  auto keep = [run](const char* name) {
    return [run, name](const engine::HttpResult& result) { run->results[name] = result; };
  };
  run->client.Start(base + "body", 5, keep("body"));
  run->client.Start(base + "missing", 5, keep("missing"));
  run->client.Start(base + "slow", 0.3, keep("slow"));
  run->client.Start("http://127.0.0.1:" + std::string(argv[2]) + "/", 5, keep("refused"));
  run->client.Start("ftp://127.0.0.1/file", 5, keep("ftp"));
  // Poll on the runtime's frames (timers under Node), never waiting inside a frame.
  emscripten_set_main_loop_arg(Tick, run, 0, false);
  return 0;
}
