#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kp::Extend {

// One task of the SDK's heartbeat timer: runs endFunc every golableTime
// heartbeats, rTimes times (or without end when made with rTimes -1).
class Task {
public:
    int golableTime = 0;
    std::function<void(int)> endFunc;
    std::string target;
    bool isRecycle = false;
    int rTimes = 0;
    int cTime = 0;
    bool pauseFlag = false;

    Task(int golableTime, std::function<void(int)> endFunc, std::string target = "", int rTimes = 0);

    void HeartBeat() {
        if (!pauseFlag) ++cTime;
    }
    bool IsEnd() const { return cTime >= golableTime; }
    void CallEndFunc() {
        if (endFunc) endFunc(rTimes);
    }
    void Recycle() { cTime = 0; }
    bool IsRepeat() const { return rTimes > 0; }
    void Repeat() { --rTimes; }
    void Pause() { pauseFlag = true; }
    void Resume() { pauseFlag = false; }
    bool IsRecycle() const { return isRecycle; }
    const std::string& GetTarget() const { return target; }
};

// The heartbeat timer: the core manager calls InitTimer once a second.
// Main thread only; a task's action may add or remove tasks.
class TimerTask {
public:
    using TaskPtr = std::shared_ptr<Task>;

    static TaskPtr AddTask(int golableTime, std::function<void(int)> endFunc, const std::string& target = "", int rTimes = 0);
    static void AddTask(TaskPtr task);
    // The last entry that is this task object.
    static void RemoveTask(const TaskPtr& task);
    // The most recently added task with this target.
    static void RemoveTaskByTarget(const std::string& target);
    static bool HaveTargetTask(const std::string& target);
    static void InitTimer();

    static std::vector<TaskPtr>& taskList();
};

}  // namespace Kp::Extend
