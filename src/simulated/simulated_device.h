#pragma once

#include "platform/device.h"

#include <QStringList>

namespace zoo {

enum class DeviceKind { linux, android, ios, mac };

// A device whose facts can be changed, and which notes what it is asked to do.
class SimulatedDevice : public Device {
public:
    explicit SimulatedDevice(DeviceKind kind);

    const DeviceFacts& facts() const override { return deviceFacts; }
    QDate today() const override { return date; }
    void exit() override { exited = true; }

    DeviceFacts deviceFacts;
    QDate date{2025, 6, 1};
    QStringList opened;
    bool exited = false;

private:
    void launch(const QString& address) override { opened << address; }
};

} // namespace zoo
