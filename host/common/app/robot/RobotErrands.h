// RobotErrands: the robot's errands in the parents' panels, through the touch
// path like its play: adding a user (typed as text input into the editor) and
// exporting reports, picturing the way from For Parents to a report. Each errand is a queue of steps; a step waits until what it
// touches stands still on screen. The parents' check is answered by reading its
// question. Main thread, one step a frame.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>

namespace eng {
class Node;
}
class QoScrollNode;

class RobotErrands {
public:
    enum class Status { Running, Done, Failed };

    /// Queues: open the users panel, answer the check, "Change Current User", "+", type name, "Save", close.
    void addUser(const std::string& name);
    /// Queues: open the users panel, answer the check, the export row, the period row, read and close the toast.
    void exportReports(bool allUsers, int period);
    /// Queues: a picture of the home screen (prefix-home.png), the parents button, a picture (prefix-parents.png), its Reports row, the check, "View Current
    /// User Report", a picture (prefix-report.png), the close cross.
    void pictureReports(const std::string& prefix);
    bool isIdle() const { return _steps.empty(); }
    /// One frame: tries the step in front; Failed (with why()) when it waited past its budget.
    Status update();
    const std::string& why() const { return _why; }

    /// Queues a step: run is tried once a frame until it answers true; what names it in a time-out.
    void add(const std::string& what, std::function<bool()> run);
    /// Queues a tap on the node find gives (null: not there yet) once it stands still.
    void tapStep(const std::string& what, std::function<eng::Node*()> find);

private:
    struct Step {
        std::string what;
        std::function<bool()> run;
    };
    void openUsersPanel();
    /// Queues the answer to the users panel's check when it asks, until its menu shows.
    void answerCheck();
    static QoScrollNode* listOnShow();
    static eng::Node* rowOf(QoScrollNode* list, unsigned row);

    std::deque<Step> _steps;
    long _stepFrames = 0;
    std::chrono::steady_clock::time_point _helperDeadline;  // the longest an export's helper is waited for
    std::string _why;
};
