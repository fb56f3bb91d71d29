#pragma once

#include <string>

#include "engine/actions/interval_actions.h"

// A timed action that shows a picture on its sprite once its duration has
// elapsed, and keeps it. The change is run as a separate sequence on the
// target, so stopping this action early does not cancel it.
class ImageChange : public engine::ActionInterval {
public:
    static ImageChange* create(const std::string& fileName, float duration);

    const std::string& getFileName() const { return fileName; }
    bool init(const std::string& name, float duration);
    bool init(const std::string& name);
    ImageChange* clone() const override;

    void startWithTarget(engine::Node* target) override;
    void stop() override;

private:
    std::string fileName;
};
