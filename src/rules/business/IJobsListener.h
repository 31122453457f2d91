#pragma once
// Told when a client job starts or ends and when today's offers are made.
class IJobsListener {
 public:
  virtual ~IJobsListener() = default;
  virtual void OnJobStarted() = 0;
  virtual void OnJobFinished() = 0;
  virtual void OnJobsFilled() = 0;
};
