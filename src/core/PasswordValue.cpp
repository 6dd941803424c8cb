/*
 * Hashes and checks the stored passwords with libsodium's Argon2id. Derive upper-cases the ASCII
 * letters and hashes them with a given salt. HashPassword adds a fresh random salt and writes the
 * marker, salt and hash in hexadecimal. CheckPassword parses that form back and derives the typed
 * text with the same salt. Values without the marker are compared as reversed plain text instead.
 */
#include "core/PasswordValue.h"

#include <sodium.h>

#include <vector>

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

const std::string_view kMarker = "$zazeri-argon2id$";
constexpr std::size_t kHashBytes = 32;

bool SodiumReady() {
    // sodium_init runs once, on the first call from any function here. A negative result makes
    // every later hash and check through Derive fail.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// ASCII letters upper-cased; the second byte of a two-byte character is left alone.
std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        // A lead byte starts a two-byte character whose second byte may fall in 'a' … 'z'. That
        // byte is skipped so the character is left unchanged.
        if (IsLeadByte(c)) {
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // The extra byte holds the terminating NUL that sodium_bin2hex writes; it is popped
    // afterwards.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

bool FromHex(std::string_view hex, std::vector<unsigned char>* bytes) {
    bytes->assign(hex.size() / 2, 0);
    std::size_t length = 0;
    // An odd length, a byte that is not a hex digit, or fewer bytes decoded than the buffer holds
    // all make this false.
    return hex.size() % 2 == 0 &&
           sodium_hex2bin(bytes->data(), bytes->size(), hex.data(), hex.size(), nullptr, &length, nullptr) ==
               0 &&
           length == bytes->size();
}

bool Derive(std::string_view password, const unsigned char* salt, unsigned char* hash) {
    const std::string upper = UpperAscii(password);
    return SodiumReady() &&
           crypto_pwhash(hash, kHashBytes, upper.data(), upper.size(), salt,
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

bool IsHashedPasswordValue(std::string_view stored) {
    return stored.starts_with(kMarker);
}

std::string HashPassword(std::string_view password) {
    if (password.empty() || !SodiumReady()) return "";
    unsigned char salt[crypto_pwhash_SALTBYTES];
    unsigned char hash[kHashBytes];
    // Each call draws a new salt, so the same password gives a different stored value every time.
    randombytes_buf(salt, sizeof salt);
    if (!Derive(password, salt, hash)) return "";
    return std::string(kMarker) + Hex(salt, sizeof salt) + "$" + Hex(hash, sizeof hash);
}

std::string HashedPasswordValue(std::string_view stored) {
    if (stored.empty() || IsHashedPasswordValue(stored)) return std::string(stored);
    // An earlier version's value is the password reversed, so it is turned back before hashing.
    return HashPassword(ReverseText(stored));
}

bool CheckPassword(std::string_view stored, std::string_view typed) {
    if (stored.empty()) return true;
    if (!IsHashedPasswordValue(stored)) return UpperAscii(ReverseText(stored)) == UpperAscii(typed);
    const std::string_view rest = stored.substr(kMarker.size());
    const auto dollar = rest.find('$');
    std::vector<unsigned char> salt, expected;
    if (dollar == std::string_view::npos || !FromHex(rest.substr(0, dollar), &salt) ||
        !FromHex(rest.substr(dollar + 1), &expected) || salt.size() != crypto_pwhash_SALTBYTES ||
        expected.size() != kHashBytes) {
        return false;
    }
    unsigned char hash[kHashBytes];
    // sodium_memcmp takes the same time wherever the bytes differ.
    return Derive(typed, salt.data(), hash) && sodium_memcmp(hash, expected.data(), kHashBytes) == 0;
}

}  // namespace zazeri
