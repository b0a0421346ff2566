#pragma once

#include "platform/DateTime.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/Parser.h"

#include <deque>

/// Schedules question notifications at the hours when the player tends to play, asks for the permission to show them,
/// and hands on the launch data of the notification that opened the game.
class NotificationsManager : public Manager<NotificationsManager> {
public:
    struct View {
        Node notificationPermissionRequestPanel;
    };

    struct NotificationPreferences {
        /// The hours of the last launches, oldest first.
        std::vector<int> RecentTimes;
        /// Those hours in clusters, the largest first.
        std::vector<std::vector<int>> TimeClusters;
        bool HasRecentActivity = false;
    };

    static constexpr char notificationChannelId[] = "corvantiske_notifications";
    static constexpr char defaultChannelName[] = "Corvantiske Game Notifications";
    static constexpr char defaultChannelDescription[] = "Generic notifications";
    static constexpr char PERMISSION_REQUESTED_KEY[] = "NotificationManager.AskedForPermission";

    explicit NotificationsManager(View view) : view(std::move(view)) {}

    /// The first scheduling of the run; later calls do nothing.
    void Initialize();
    void setFirstGameNotification();
    void SetNottifications(bool value);
    static const std::string& GetNotificationLaunchData() { return notificationLaunchData; }

    // Schedule
    /// Cancels all that is scheduled, event notices too, and schedules the questions anew.
    void CreateNotification();
    void CreateNotification(int textId, DateTime time);
    static DateTime getNotificationDelay(int days);
    static NotificationPreferences GetTimePreferences() { return LoadTimePreferences(); }
    /// For preferences with recent activity.
    static int CalculateOptimalHour(const NotificationPreferences& preferences);
    static int GetDefaultNotificationHour();
    static std::string GetNotificationTitle(int textId);

    // Permission
    static bool IsNotificationPermissionGranted();
    static int GetApiLevel();
    bool IsNeedToAskForNotificationPermission() const;
    void ShowNotificationPermissionRequestPanel();
    void ShowNotificationPermissionRequestPanel(bool show);
    void NotificationPermissionButtonClick();
    void SkipNotificationPermissionRequest();
    static void RequestNotificationPermission();
    static void RegisterFirebaseMessagingPermission();

    // Event notices
    /// The notice's id, or 0 when nothing was scheduled.
    int CreateEventNotification(const std::string& title, const std::string& message, const std::string& image,
                                DateTime time, const std::string& intentData);
    void CancelEventNotification(int id);

private:
    void awake() override;
    void start() override;
    void onDestroy() override;

    static void GetFCMNotificationUpdateCallback();
    static std::string GetNotificationQuestionCallback();
    void onClickedWhileRunning(const std::string& launchData);
    Routine openClickedWhenTheMenuIsInFront();
    void openClicked(const std::string& launchData) const;

    static void CreateAndroidNotificationChannel();
    static NotificationPreferences LoadTimePreferences();
    static std::vector<std::string> CrateShuffleNotifAnswers(const Parser::Question& q);
    static void CreateDogNotifIfNeed();
    static void CreateDogNotification(DateTime fireTime);
    Routine CheckAndroidPermissionResult();

    static inline std::string notificationLaunchData;

    View view;
    /// Questions clicked while the game ran, the earliest first, until the main menu is in front.
    std::deque<std::string> clickedWhileRunning;
    RoutineHandle openingClicked;
    std::vector<int> notifications_days_array{1, 2, 3, 4, 6, 8, 10, 14, 30};
    bool _initializedThisSession = false;
};
