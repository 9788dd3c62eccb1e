// The Rijndael cipher for every block and key length from 4 to 8 columns.
//
// The state is kept as bytes in column-major order (byte r of column c at 4 * c + r), the same
// order as the input block, so loading and storing a block are plain copies. The substitution
// box and the multiplication tables are computed at compile time from their definitions in
// GF(2^8) rather than written out.

#include "engine/platform/Crypto.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine::crypto {
namespace {

using Table = std::array<std::uint8_t, 256>;

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t XTime(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

// The multiplicative inverse is a^254 (the group has order 255); 0 maps to 0.
constexpr std::uint8_t Inverse(std::uint8_t a) {
    std::uint8_t result = 1;
    std::uint8_t base = a;
    for (int e = 254; e > 0; e >>= 1) {
        if (e & 1) result = Mul(result, base);
        base = Mul(base, base);
    }
    return a == 0 ? 0 : result;
}

constexpr std::uint8_t RotateLeft(std::uint8_t v, int n) {
    return static_cast<std::uint8_t>((v << n) | (v >> (8 - n)));
}

constexpr Table MakeSBox() {
    Table box{};
    for (int i = 0; i < 256; ++i) {
        std::uint8_t b = Inverse(static_cast<std::uint8_t>(i));
        box[i] = static_cast<std::uint8_t>(b ^ RotateLeft(b, 1) ^ RotateLeft(b, 2) ^
                                           RotateLeft(b, 3) ^ RotateLeft(b, 4) ^ 0x63);
    }
    return box;
}

constexpr Table MakeInverse(const Table& box) {
    Table inv{};
    for (int i = 0; i < 256; ++i) inv[box[i]] = static_cast<std::uint8_t>(i);
    return inv;
}

constexpr Table MakeMul(std::uint8_t factor) {
    Table t{};
    for (int i = 0; i < 256; ++i) t[i] = Mul(static_cast<std::uint8_t>(i), factor);
    return t;
}

constexpr Table kSBox = MakeSBox();
constexpr Table kInvSBox = MakeInverse(kSBox);
constexpr Table kMul2 = MakeMul(2);
constexpr Table kMul3 = MakeMul(3);
constexpr Table kMul9 = MakeMul(9);
constexpr Table kMul11 = MakeMul(11);
constexpr Table kMul13 = MakeMul(13);
constexpr Table kMul14 = MakeMul(14);

static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xed, "substitution box definition");

using State = std::array<std::uint8_t, Rijndael::kMaxBlockBytes>;

// Row r moves left by kShift[nb - 4][r] columns; the wider blocks shift rows 2 and 3 further
// so that every column still spreads over the whole block within two rounds.
constexpr int kShift[5][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 3, 4}};

void AddRoundKey(State& s, const std::uint8_t* key, int bytes) {
    for (int i = 0; i < bytes; ++i) s[i] ^= key[i];
}

void SubBytes(State& s, int bytes, const Table& box) {
    for (int i = 0; i < bytes; ++i) s[i] = box[s[i]];
}

// INVERSE false moves row r left by its shift, true moves it back right.
void ShiftRows(State& s, int nb, bool inverse) {
    State copy = s;
    for (int r = 1; r < 4; ++r) {
        int shift = kShift[nb - 4][r];
        for (int c = 0; c < nb; ++c) {
            int from = inverse ? (c - shift + nb) % nb : (c + shift) % nb;
            s[4 * c + r] = copy[4 * from + r];
        }
    }
}

void MixColumns(State& s, int nb) {
    for (int c = 0; c < nb; ++c) {
        std::uint8_t* col = &s[4 * c];
        std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<std::uint8_t>(kMul2[a0] ^ kMul3[a1] ^ a2 ^ a3);
        col[1] = static_cast<std::uint8_t>(a0 ^ kMul2[a1] ^ kMul3[a2] ^ a3);
        col[2] = static_cast<std::uint8_t>(a0 ^ a1 ^ kMul2[a2] ^ kMul3[a3]);
        col[3] = static_cast<std::uint8_t>(kMul3[a0] ^ a1 ^ a2 ^ kMul2[a3]);
    }
}

void InvMixColumns(State& s, int nb) {
    for (int c = 0; c < nb; ++c) {
        std::uint8_t* col = &s[4 * c];
        std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<std::uint8_t>(kMul14[a0] ^ kMul11[a1] ^ kMul13[a2] ^ kMul9[a3]);
        col[1] = static_cast<std::uint8_t>(kMul9[a0] ^ kMul14[a1] ^ kMul11[a2] ^ kMul13[a3]);
        col[2] = static_cast<std::uint8_t>(kMul13[a0] ^ kMul9[a1] ^ kMul14[a2] ^ kMul11[a3]);
        col[3] = static_cast<std::uint8_t>(kMul11[a0] ^ kMul13[a1] ^ kMul9[a2] ^ kMul14[a3]);
    }
}

bool CheckSpans(std::size_t block, std::size_t in, std::size_t out, const char* what) {
    if (in == block && out == block) return true;
    log::Error(std::string("Rijndael: ") + what + " needs blocks of " + std::to_string(block) +
               " bytes, got " + std::to_string(in) + " in and " + std::to_string(out) + " out");
    return false;
}

}  // namespace

bool Rijndael::IsValidSize(std::size_t bytes) {
    return bytes >= 16 && bytes <= 32 && bytes % 4 == 0;
}

std::optional<Rijndael> Rijndael::Create(std::span<const std::uint8_t> key,
                                         std::size_t blockBytes) {
    if (!IsValidSize(key.size()) || !IsValidSize(blockBytes)) return std::nullopt;
    Rijndael cipher(static_cast<int>(blockBytes / 4), static_cast<int>(key.size() / 4));
    cipher.ExpandKey(key);
    return cipher;
}

Rijndael::Rijndael(int nb, int nk) : nb_(nb), nk_(nk), rounds_(std::max(nb, nk) + 6) {}

// The key schedule works in 4-byte words: the first nk words are the key, each later word is
// the word nk places back XOR the previous word, which every nk words is rotated, substituted
// and mixed with the round constant (and, for keys of more than 6 words, substituted alone
// half-way between).
void Rijndael::ExpandKey(std::span<const std::uint8_t> key) {
    const int totalWords = nb_ * (rounds_ + 1);
    std::uint8_t* w = roundKeys_.data();
    std::memcpy(w, key.data(), key.size());
    std::uint8_t rcon = 0x01;
    for (int i = nk_; i < totalWords; ++i) {
        std::uint8_t t[4] = {w[4 * (i - 1)], w[4 * (i - 1) + 1], w[4 * (i - 1) + 2],
                             w[4 * (i - 1) + 3]};
        if (i % nk_ == 0) {
            std::uint8_t first = t[0];
            t[0] = static_cast<std::uint8_t>(kSBox[t[1]] ^ rcon);
            t[1] = kSBox[t[2]];
            t[2] = kSBox[t[3]];
            t[3] = kSBox[first];
            rcon = XTime(rcon);
        } else if (nk_ > 6 && i % nk_ == 4) {
            for (auto& b : t) b = kSBox[b];
        }
        for (int j = 0; j < 4; ++j) {
            w[4 * i + j] = static_cast<std::uint8_t>(w[4 * (i - nk_) + j] ^ t[j]);
        }
    }
}

void Rijndael::EncryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const {
    const int bytes = 4 * nb_;
    if (!CheckSpans(blockBytes(), in.size(), out.size(), "EncryptBlock")) return;
    State s{};
    std::memcpy(s.data(), in.data(), static_cast<std::size_t>(bytes));
    AddRoundKey(s, roundKeys_.data(), bytes);
    for (int round = 1; round < rounds_; ++round) {
        SubBytes(s, bytes, kSBox);
        ShiftRows(s, nb_, false);
        MixColumns(s, nb_);
        AddRoundKey(s, roundKeys_.data() + round * bytes, bytes);
    }
    SubBytes(s, bytes, kSBox);
    ShiftRows(s, nb_, false);
    AddRoundKey(s, roundKeys_.data() + rounds_ * bytes, bytes);
    std::memcpy(out.data(), s.data(), static_cast<std::size_t>(bytes));
}

void Rijndael::DecryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const {
    const int bytes = 4 * nb_;
    if (!CheckSpans(blockBytes(), in.size(), out.size(), "DecryptBlock")) return;
    State s{};
    std::memcpy(s.data(), in.data(), static_cast<std::size_t>(bytes));
    AddRoundKey(s, roundKeys_.data() + rounds_ * bytes, bytes);
    for (int round = rounds_ - 1; round >= 1; --round) {
        ShiftRows(s, nb_, true);
        SubBytes(s, bytes, kInvSBox);
        AddRoundKey(s, roundKeys_.data() + round * bytes, bytes);
        InvMixColumns(s, nb_);
    }
    ShiftRows(s, nb_, true);
    SubBytes(s, bytes, kInvSBox);
    AddRoundKey(s, roundKeys_.data(), bytes);
    std::memcpy(out.data(), s.data(), static_cast<std::size_t>(bytes));
}

std::optional<std::vector<std::uint8_t>> RijndaelCbcEncrypt(const Rijndael& cipher,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data) {
    const std::size_t block = cipher.blockBytes();
    if (iv.size() != block) return std::nullopt;
    const std::size_t padding = block - data.size() % block;  // 1 to block, never 0
    std::vector<std::uint8_t> out(data.begin(), data.end());
    out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));
    std::array<std::uint8_t, Rijndael::kMaxBlockBytes> chain{};
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t at = 0; at < out.size(); at += block) {
        std::span<std::uint8_t> piece(out.data() + at, block);
        for (std::size_t i = 0; i < block; ++i) piece[i] ^= chain[i];
        cipher.EncryptBlock(piece, piece);
        std::copy(piece.begin(), piece.end(), chain.begin());
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> RijndaelCbcDecrypt(const Rijndael& cipher,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data) {
    const std::size_t block = cipher.blockBytes();
    if (iv.size() != block || data.empty() || data.size() % block != 0) return std::nullopt;
    std::vector<std::uint8_t> out(data.size());
    const std::uint8_t* chain = iv.data();
    for (std::size_t at = 0; at < data.size(); at += block) {
        std::span<std::uint8_t> piece(out.data() + at, block);
        cipher.DecryptBlock(data.subspan(at, block), piece);
        for (std::size_t i = 0; i < block; ++i) piece[i] ^= chain[i];
        chain = data.data() + at;
    }
    // Every padding byte is checked, not only the count, so a damaged last block is caught.
    const std::size_t padding = out.back();
    if (padding == 0 || padding > block) return std::nullopt;
    for (std::size_t i = out.size() - padding; i < out.size(); ++i) {
        if (out[i] != padding) return std::nullopt;
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace engine::crypto
