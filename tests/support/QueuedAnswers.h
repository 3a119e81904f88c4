#pragma once
// Answers to OK/Cancel questions taken from a queue (OK when it runs dry), with the keys of the
// questions asked, in order.
#include <deque>
#include <string>
#include <vector>

struct QueuedAnswers {
    std::deque<bool> answers;
    std::vector<std::string> asked;

    bool Answer(const std::string& key)
    {
        asked.push_back(key);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
