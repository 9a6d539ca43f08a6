/*
 * Runs the sox program as a child process, with temporary files as its standard input and output.
 * The three public functions differ only in the arguments and input they give to RunSox, which
 * writes the samples out as raw floats, waits for sox to end and reads back what it wrote. Files
 * rather than pipes mean that neither process has to wait for the other to drain a buffer.
 */
#include "sox.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soundc {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string Format(int channels) { return "-r " + std::to_string(kSampleRate) + " -c " + std::to_string(channels); }

// Seeking also flushes, so this is where a full disk shows.
void Rewind(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_SET) != 0) throw std::runtime_error("cannot write a temporary file");
}

// Left at offset 0 and flushed, because the child shares this offset and cannot see what is still
// in our buffer. Closing the file deletes it.
File TemporaryFile(const Samples& content = {}) {
    File file(std::tmpfile(), std::fclose);
    if (!file) throw std::runtime_error("cannot make a temporary file");
    if (!content.empty() && std::fwrite(content.data(), sizeof(float), content.size(), file.get()) != content.size()) {
        throw std::runtime_error("cannot write a temporary file");
    }
    Rewind(file.get());
    return file;
}

Samples ReadSamples(std::FILE* file) {
    std::fseek(file, 0, SEEK_END);
    Samples samples(static_cast<std::size_t>(std::ftell(file)) / sizeof(float));
    Rewind(file);
    // Shrinks to the number of samples read, should the read fall short.
    if (!samples.empty()) samples.resize(std::fread(samples.data(), sizeof(float), samples.size(), file));
    return samples;
}

// No shell is involved: `options` is split at blanks, and `lastArgument` is passed whole.
Samples RunSox(const std::string& options, const Samples& input = {}, std::string lastArgument = {}) {
    std::vector<std::string> words{"sox", "-R", "-V1"};
    std::istringstream stream(options);
    for (std::string word; stream >> word;) words.push_back(word);
    if (!lastArgument.empty()) words.push_back(std::move(lastArgument));
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers go into the strings of `words`, which must not change until the process is
    // spawned.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const File in = TemporaryFile(input);
    const File out = TemporaryFile();
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, fileno(in.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, fileno(out.get()), STDOUT_FILENO);
    pid_t process = 0;
    int status = posix_spawnp(&process, "sox", &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // `status` first holds the spawn error and then the wait status. A failed spawn skips waitpid,
    // as there is no child; a wait status of 0 means a normal exit with code 0.
    if (status != 0 || waitpid(process, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("failed: sox " + options);
    }
    return ReadSamples(out.get());
}

}  // namespace

// With -n sox reads no input, so the effects themselves must make the sound.
Samples Synthesise(const std::string& effects) { return RunSox(Format(1) + " -n -t f32 - " + effects); }

Samples ApplyEffects(const Samples& stereo, const std::string& effects) {
    return RunSox(Format(2) + " -t f32 - -t f32 - " + effects, stereo);
}

// The file name goes in as the last argument so that it may hold blanks. Nothing arrives on
// standard output, so the result is empty and dropped.
void WriteWav(const Samples& stereo, const std::string& file) {
    RunSox("-D " + Format(2) + " -t f32 - -b 16 -e signed -t wav", stereo, file);
}

}  // namespace soundc
