/*
 * Encrypts text to Base64 and back with a key and vector from a settings asset. Encryption runs
 * the cipher and then encodes; decryption strips the Base64 first and then runs the same cipher
 * the other way. Missing or malformed settings, overlong input and undecodable text all end in an
 * exception.
 */
#include "foundation/text/KovEncryptUtil.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "runtime/content/Resources.h"

namespace Kovenza::Security::Cryptography::Utils {
namespace {

// DES has blocks and keys of this same size, so it also checks both settings.
constexpr std::size_t BlockBytes = 8;
constexpr std::string_view Base64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The values are OpenSSL's own for its direction argument, so they must not be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

/// OpenSSL counts in `int`, and Base64 needs room to grow.
int LengthOf(std::string_view text) {
  if (text.size() > std::numeric_limits<int>::max() / 2) {
    throw Runtime::ArgumentError("The text is too long for the cipher");
  }
  return static_cast<int>(text.size());
}

Runtime::Ref<KovEncryptSettings> LoadSettings() {
  auto settings = Runtime::Resources::Load<KovEncryptSettings>(KovEncryptSettings::ResourcePath);
  const auto isByte = [](int value) { return std::in_range<unsigned char>(value); };
  // OpenSSL takes key and vector as bare pointers without lengths, so wrong sizes must be stopped
  // here or it would read past the end. The vector's numbers must lie in 0 to 255 because they are
  // narrowed to bytes later.
  if (!settings || settings->Key.size() != BlockBytes ||
      settings->InitializationVector.size() != BlockBytes ||
      !std::ranges::all_of(settings->InitializationVector, isByte)) {
    throw Runtime::Error(
        "The cipher needs the asset '{}' with a Key and an InitializationVector "
        "of {} bytes each",
        KovEncryptSettings::ResourcePath, BlockBytes);
  }
  return settings;
}

std::string RunCipher(std::string_view input, Direction direction) {
  const auto settings = LoadSettings();
  // Triple DES with one key three times is single DES, which OpenSSL itself only offers as legacy.
  const std::string key = settings->Key + settings->Key + settings->Key;
  const std::string vector(settings->InitializationVector.begin(),
                           settings->InitializationVector.end());

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes when encrypting: 13 bytes become 16, and 16 become 24. One extra
  // block is therefore always enough.
  std::string output(input.size() + BlockBytes, '\0');
  int bodyLength = 0;
  int tailLength = 0;
  if (!cipher ||
      !EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, BytesOf(key), BytesOf(vector),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(cipher.get(), WritableBytesOf(output), &bodyLength, BytesOf(input),
                        LengthOf(input))) {
    throw Runtime::Error("The cipher is not available");
  }
  // When decrypting, this fails if the input is not whole blocks or the padding at its end is
  // malformed.
  if (!EVP_CipherFinal_ex(cipher.get(), WritableBytesOf(output) + bodyLength, &tailLength)) {
    throw Runtime::ArgumentError("The text is damaged or was encrypted with another key");
  }
  output.resize(bodyLength + tailLength);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // The macro reserves more than is needed, including the terminating null that OpenSSL writes.
  // The returned count leaves that out: 8 bytes give 12 characters.
  std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
  text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), LengthOf(bytes)));
  return text;
}

std::string FromBase64(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Everything from the first non-digit on, or nothing if there is none. A stray character inside
  // the text thus makes this more than padding and is rejected below.
  const std::string_view padding =
      std::string_view(text).substr(std::min(text.find_first_not_of(Base64Digits), text.size()));
  std::string bytes(text.size(), '\0');
  // Gives 3 bytes for every 4 characters, or -1 for a length that is no multiple of 4. "QUI="
  // gives 3, less 1 for the padding, so 2 bytes remain.
  const int length = EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(text), LengthOf(text));
  if (length < 0 || !std::string_view("==").starts_with(padding)) {
    throw Runtime::ArgumentError("The text is not Base64");
  }
  bytes.resize(length - padding.size());  // OpenSSL decodes the padding as zeros.
  return bytes;
}

}  // namespace

void KovEncryptSettings::Describe(Runtime::TypeBuilder<KovEncryptSettings>& type) {
  type.Field("Key", &KovEncryptSettings::Key)
      .Field("InitializationVector", &KovEncryptSettings::InitializationVector);
}

std::string KovEncryptUtil::EncryptString(std::string_view value) {
  // 13 bytes of text become 16 encrypted bytes and then 24 characters.
  return ToBase64(RunCipher(value, Direction::Encrypt));
}

std::string KovEncryptUtil::DecryptString(std::string_view value) {
  return RunCipher(FromBase64(std::string(value)), Direction::Decrypt);
}

}  // namespace Kovenza::Security::Cryptography::Utils
