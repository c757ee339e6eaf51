// gastrolux_soundgen: synthesizes the game's three sound effects as 16-bit PCM mono WAV at
// 22050 Hz into data/sound: click1.wav (menu click), buget.wav (till and coins),
// klong.wav (the message box's soft gong).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "detrandom.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) {
    return Samples(size_t(seconds * kRate), 0.0);
}

// A struck metal partial: sine with an exponential decay and a short attack.
void addPartial(Samples& s, double start, double freq, double amp, double decay,
                double attack = 0.002) {
    const size_t first = size_t(start * kRate);
    for (size_t i = first; i < s.size(); ++i) {
        const double t = double(i - first) / kRate;
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        if (env < 1e-5 && t > attack)
            break;
        s[i] += amp * env * std::sin(2 * kPi * freq * t);
    }
}

// A burst of noise through a one-pole low-pass, for the mechanical part of a sound.
void addNoise(Samples& s, double start, double length, double amp, double smooth, DetRandom& rng) {
    const size_t first = size_t(start * kRate);
    const size_t n = size_t(length * kRate);
    double y = 0;
    for (size_t i = 0; i < n && first + i < s.size(); ++i) {
        const double t = double(i) / n;
        const double env = std::min(1.0, t * 20) * std::pow(1 - t, 2.0);
        y += (rng.unit() * 2 - 1 - y) * smooth;
        s[first + i] += amp * env * y;
    }
}

// Scales to the wanted peak and fades out the end so the file ends in silence.
void finish(Samples& s, double peak, double fadeSeconds) {
    double m = 0;
    for (double v : s)
        m = std::max(m, std::abs(v));
    if (m > 0) {
        for (double& v : s)
            v *= peak / m;
    }
    const size_t fade = std::min(s.size(), size_t(fadeSeconds * kRate));
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= double(i) / fade;
}

QByteArray wav(const Samples& s) {
    QByteArray data;
    for (double v : s) {
        const int x = int(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        data.append(char(x & 0xFF));
        data.append(char((x >> 8) & 0xFF));
    }
    auto u32 = [](QByteArray& b, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](QByteArray& b, uint16_t v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    QByteArray out("RIFF");
    u32(out, uint32_t(36 + data.size()));
    out += "WAVEfmt ";
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, kRate);
    u32(out, kRate * 2);  // bytes per second
    u16(out, 2);          // block align
    u16(out, 16);         // bits per sample
    out += "data";
    u32(out, uint32_t(data.size()));
    return out + data;
}

Samples click() {
    DetRandom rng(101);
    Samples s = silence(0.05);
    addNoise(s, 0.0, 0.012, 0.6, 0.35, rng);
    addPartial(s, 0.0, 1850, 0.5, 0.006, 0.0005);
    addPartial(s, 0.0, 740, 0.35, 0.012, 0.0008);
    finish(s, 0.45, 0.01);
    return s;
}

Samples till() {
    DetRandom rng(102);
    Samples s = silence(0.9);
    // Drawer: a short rattle.
    addNoise(s, 0.0, 0.05, 0.5, 0.5, rng);
    addNoise(s, 0.035, 0.04, 0.35, 0.25, rng);
    // Bell: a bright partial set that rings out.
    const double bell = 2093;  // C7
    for (auto [ratio, amp, decay] :
         {std::tuple{1.0, 0.55, 0.28}, {2.0, 0.2, 0.16}, {2.76, 0.16, 0.1}, {5.4, 0.06, 0.05}}) {
        addPartial(s, 0.06, bell * ratio, amp, decay);
    }
    // Coins dropping into the tray.
    const double coins[][2] = {
        {0.17, 3520}, {0.24, 4186}, {0.30, 3729}, {0.345, 4435}, {0.38, 3951}};
    for (const auto& c : coins) {
        addPartial(s, c[0], c[1], 0.16, 0.045, 0.0006);
        addPartial(s, c[0], c[1] * 1.52, 0.07, 0.03, 0.0006);
        addNoise(s, c[0], 0.006, 0.12, 0.6, rng);
    }
    finish(s, 0.6, 0.08);
    return s;
}

Samples gong() {
    Samples s = silence(0.95);
    // A soft mallet on a small gong: slightly inharmonic partials over a warm fundamental.
    const double f = 392;  // G4
    for (auto [ratio, amp, decay] : {std::tuple{1.0, 0.6, 0.42},
                                     {2.02, 0.22, 0.26},
                                     {2.93, 0.12, 0.17},
                                     {4.1, 0.05, 0.1},
                                     {0.5, 0.18, 0.3}}) {
        addPartial(s, 0.0, f * ratio, amp, decay, 0.006);
    }
    // A gentle second strike a fifth lower, as a "klong".
    for (auto [ratio, amp, decay] :
         {std::tuple{1.0, 0.45, 0.35}, {2.01, 0.14, 0.2}, {3.0, 0.06, 0.12}}) {
        addPartial(s, 0.11, f * 2 / 3 * ratio, amp, decay, 0.008);
    }
    finish(s, 0.5, 0.12);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : QStringLiteral(GASTROLUX_DATA_DIR "/sound"));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return 1;
    const std::pair<const char*, Samples> sounds[] = {
        {"click1.wav", click()}, {"buget.wav", till()}, {"klong.wav", gong()}};
    for (const auto& [name, samples] : sounds) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(wav(samples)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
        std::printf("%s: %.3f s\n", name, double(samples.size()) / kRate);
    }
    return 0;
}
