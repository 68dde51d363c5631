#pragma once
// The record every node of the objective question tree carries. Texts are GBK
// bytes.

#include <string>

struct node {
    std::string QuestionNo;                  // st_no; empty for a section node
    std::string QuestionText;                // what the memo shows for the node
    std::string Item1, Item2, Item3, Item4;  // option texts A to D
    // The examinee's answer: option numbers "1" to "4", ascending, without
    // separators; at most four characters (the width of ksda).
    std::string Answer;
    std::string StdAnswer;  // st_da, in the same form
    bool Answered = false;  // an answer has been loaded or given
    bool IsSingle = false;  // single choice (the section node of single choice too)
    // The examinee took back an answer by unticking every option: the stored
    // answer has to be removed, not kept, when the answers are saved.
    bool Cleared = false;

    bool IsQuestion() const { return !QuestionNo.empty(); }
};
