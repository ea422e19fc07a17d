// The service serves the whole contract: every operation by its name, every cloud function with a
// rule, so that a line added to the contract without its rule fails here and not in a session.
#include <gtest/gtest.h>

#include "protocol/CloudFunctions.h"
#include "protocol/Operations.h"
#include "server/ApiError.h"
#include "server/ServiceTest.h"

namespace {

class ContractTest : public ServiceTest {};

TEST_F(ContractTest, EveryOperationIsServedByItsName) {
  for (const auto& operation : protocol::kOperations) {
    const Reply reply = Call(std::string(operation.name), nlohmann::json::object());
    EXPECT_NE(reply.ErrorCode(), static_cast<int>(server::ErrorCode::NotSupported)) << operation.name;
  }
  EXPECT_EQ(Call("NoSuchOperation", nlohmann::json::object()).ErrorCode(),
            static_cast<int>(server::ErrorCode::NotSupported));
}

TEST_F(ContractTest, EveryCloudFunctionHasARule) {
  for (const auto& function : protocol::kCloudFunctions)
    EXPECT_NE(service->CloudFunctions().Find(function.name), nullptr) << function.name;
}

}  // namespace
