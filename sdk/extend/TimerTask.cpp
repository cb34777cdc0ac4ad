#include "sdk/extend/TimerTask.h"

#include <algorithm>

namespace Kp::Extend {

Task::Task(int golableTime_, std::function<void(int)> endFunc_, std::string target_, int rTimes_)
    : golableTime(golableTime_), endFunc(std::move(endFunc_)), target(std::move(target_)), isRecycle(rTimes_ == -1),
      rTimes(rTimes_) {}

std::vector<TimerTask::TaskPtr>& TimerTask::taskList() {
    static std::vector<TaskPtr> list;
    return list;
}

TimerTask::TaskPtr TimerTask::AddTask(int golableTime, std::function<void(int)> endFunc, const std::string& target, int rTimes) {
    auto task = std::make_shared<Task>(golableTime, std::move(endFunc), target, rTimes);
    taskList().push_back(task);
    return task;
}

void TimerTask::AddTask(TaskPtr task) {
    if (task) taskList().push_back(std::move(task));
}

void TimerTask::RemoveTask(const TaskPtr& task) {
    auto& list = taskList();
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == task) {
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
}

void TimerTask::RemoveTaskByTarget(const std::string& target) {
    auto& list = taskList();
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->target == target) {
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
}

bool TimerTask::HaveTargetTask(const std::string& target) {
    const auto& list = taskList();
    return std::any_of(list.begin(), list.end(), [&](const TaskPtr& t) { return t->target == target; });
}

void TimerTask::InitTimer() {
    auto& list = taskList();
    // From the end down: an action that adds or removes tasks keeps the
    // ones not yet visited reachable. Each step re-checks the index.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        TaskPtr task = list[i];
        task->HeartBeat();
        if (!task->IsEnd()) continue;
        if (task->IsRecycle()) {
            task->Recycle();
            task->CallEndFunc();
        } else if (!task->IsRepeat()) {
            RemoveTask(task);
        } else {
            task->Repeat();
            task->Recycle();
            task->CallEndFunc();
        }
    }
}

}  // namespace Kp::Extend
