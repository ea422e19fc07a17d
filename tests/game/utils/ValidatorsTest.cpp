#include <string>
#include <vector>

#include "Scripts/Misc/EmailValidator.h"
#include "Scripts/Misc/GenericStringValidator.h"
#include "Scripts/Misc/PasswordValidator.h"
#include "helpers/EngineTest.h"

namespace {

using game::EmailValidator;
using game::GenericStringValidator;
using game::PasswordValidator;
using Email = EmailValidator::EmailStatus;
using Password = PasswordValidator::PasswordStatus;
using Text = GenericStringValidator::StringStatus;

class ValidatorsTest : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }

  template <class T>
  engine::Ref<T> Place() {
    return engine::GameObject::Create("Validator")->AddComponent<T>();
  }
};

TEST_F(ValidatorsTest, EmailShapes) {
  struct Case {
    std::string email;
    Email expected;
  };
  const std::vector<Case> cases{
      {"", Email::Empty},
      {"john.doe@example.com", Email::Valid},
      {"first-last_1@my-host.de", Email::Valid},
      {"a@b.com.au", Email::Valid},  // a country label after a three-letter one
      // Sub-domains and top-level domains of four letters and more are valid too.
      {"a@mail.example.com", Email::Valid},
      {"a@example.info", Email::Valid},
      {"someone@dept.my-company.museum", Email::Valid},
      // Plainly malformed ones stay refused.
      {"plainaddress", Email::IncorrectFormat},
      {"@example.com", Email::IncorrectFormat},
      {"a@", Email::IncorrectFormat},
      {"a@example", Email::IncorrectFormat},
      {"a@example.c", Email::IncorrectFormat},  // one-letter last label
      {"a@@example.com", Email::IncorrectFormat},
      {"a@b@example.com", Email::IncorrectFormat},
      {"a@.example.com", Email::IncorrectFormat},
      {"a@example..com", Email::IncorrectFormat},
      {"a@example.com.", Email::IncorrectFormat},
      {"a@example.c-m", Email::IncorrectFormat},
      {"a b@example.com", Email::IncorrectFormat},
      {"a@example.com ", Email::IncorrectFormat},
      {"a!b@example.com", Email::IncorrectFormat},
  };
  const auto validator = Place<EmailValidator>();
  for (const auto& c : cases) EXPECT_EQ(validator->ValidateEmail(c.email), c.expected) << c.email;
}

TEST_F(ValidatorsTest, PasswordRulesInTheirOrder) {
  struct Case {
    std::string password;
    Password expected;
  };
  const std::vector<Case> cases{
      {"", Password::Empty},
      {"Abcdefg1!", Password::Valid},
      {"Abcdef1!", Password::Valid},  // exactly the required 8
      {"Abcde1!", Password::TooShort},
      {"abcd", Password::TooShort},  // short wins over the missing digit and capital
      {"abcdefg1!", Password::NoCapitalLetter},
      {"Abcdefgh!", Password::NoNumber},
      {"Abcdefgh1", Password::NoSpecialChar},
      {"Abcdefg1=", Password::NoSpecialChar},  // '=' is not one of the special characters
      {"Abcdefg1 ", Password::NoSpecialChar},
      {"Abcdefg1`", Password::Valid},
      {"Abcdefg1\\", Password::Valid},
      {"Abcdefg1-", Password::Valid},
      {"abcdefgh", Password::NoCapitalLetter},  // the capital is checked before the digit
      {"ABCDEFGH", Password::NoNumber},
      // Lengths count UTF-16 units, not bytes: "ä" is one unit, an emoji two.
      {"Ab1!\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", Password::Valid},
      {"Ab1!\xC3\xA4\xC3\xA4\xC3\xA4", Password::TooShort},
      {"Ab1!\xF0\x9F\x98\x80\xF0\x9F\x98\x80", Password::Valid},
  };
  const auto validator = Place<PasswordValidator>();
  for (const auto& c : cases) EXPECT_EQ(validator->ValidatePassword(c.password, false, ""), c.expected) << c.password;
}

TEST_F(ValidatorsTest, RetypedPasswordMustMatchExactlyWhenChecked) {
  const auto validator = Place<PasswordValidator>();
  EXPECT_EQ(validator->ValidatePassword("Abcdefg1!", true, "Abcdefg1!"), Password::Valid);
  EXPECT_EQ(validator->ValidatePassword("Abcdefg1!", true, "abcdefg1!"), Password::NoMatchToRetype);
  EXPECT_EQ(validator->ValidatePassword("Abcdefg1!", true, ""), Password::NoMatchToRetype);
  EXPECT_EQ(validator->ValidatePassword("Abcdefg1!", false, "something else"), Password::Valid);
  EXPECT_EQ(validator->ValidatePassword("abcdefg1!", true, "other"), Password::NoCapitalLetter)
      << "the rules come before the retype check";
}

TEST_F(ValidatorsTest, RulesSwitchedOffAreSkipped) {
  const auto validator = Place<PasswordValidator>();
  validator->_checkForCapitalLetter = false;
  EXPECT_EQ(validator->ValidatePassword("abcdefg1!", false, ""), Password::Valid);
  validator->_checkForNumber = false;
  EXPECT_EQ(validator->ValidatePassword("abcdefgh!", false, ""), Password::Valid);
  validator->_checkForSpecialChar = false;
  EXPECT_EQ(validator->ValidatePassword("abcdefgh", false, ""), Password::Valid);
  validator->_requiredLength = 3;
  EXPECT_EQ(validator->ValidatePassword("abc", false, ""), Password::Valid);
  EXPECT_EQ(validator->ValidatePassword("ab", false, ""), Password::TooShort);
}

TEST_F(ValidatorsTest, SimplePasswordCheckOnlyRefusesEmpty) {
  const auto validator = Place<PasswordValidator>();
  EXPECT_EQ(validator->ValidatePasswordSimple(""), Password::Empty);
  EXPECT_EQ(validator->ValidatePasswordSimple("a"), Password::Valid);
}

TEST_F(ValidatorsTest, StringLength) {
  struct Case {
    std::string text;
    Text expected;
  };
  const std::vector<Case> cases{
      {"", Text::Empty},
      {"abc", Text::TooShort},
      {"abcd", Text::Valid},
      {"\xC3\xA4\xC3\xB6\xC3\xBC", Text::TooShort},          // three letters in six bytes
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", Text::Valid},     // four letters
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", Text::Valid},     // two emoji are four units
  };
  const auto validator = Place<GenericStringValidator>();
  for (const auto& c : cases) EXPECT_EQ(validator->ValidateString(c.text), c.expected) << c.text;
  validator->_requiredLength = 6;
  EXPECT_EQ(validator->ValidateString("abcde"), Text::TooShort);
}

}  // namespace
