#pragma once
// A booted engine with one object to run the AR routines on, and the device's profile at hand.
#include "device/Device.h"
#include "helpers/EngineTest.h"

namespace artest {

class Host : public engine::Component {};

class ARDeviceTest : public EngineTest {
 protected:
  ARDeviceTest() { Boot(); }
  // A fresh run with a fresh device, for the next case of a table.
  void Reboot() {
    Restart({});
    Boot();
  }
  device::ARProfile& profile() { return device::Device::arProfile(); }
  engine::RoutineHandle Run(engine::Routine routine) { return host->StartCoroutine(std::move(routine)); }

  engine::Ref<Host> host;

 private:
  void Boot() {
    BootEmpty();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
};

}  // namespace artest
