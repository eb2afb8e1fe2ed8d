#pragma once

#include "platform/headless_platform.h"

#include <QDialog>

#include <functional>

// The platform of the benchmarks that drive windows: the headless platform
// whose modal windows are answered by the benchmark (filling fields and
// pressing a button) instead of being dropped.
class BenchPlatform : public HeadlessPlatform {
public:
    using ModalAnswer = std::function<int(QDialog*)>;
    // Answers every modal window from now on; an empty answer rejects them.
    void answerModals(ModalAnswer answer) { m_answer = std::move(answer); }
    int showModal(QDialog* dialog) override { return m_answer ? m_answer(dialog) : int(QDialog::Rejected); }

private:
    ModalAnswer m_answer;
};
