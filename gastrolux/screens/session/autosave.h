// The game saving itself after each month end as "Autosave": the state is
// encoded at once, the file is written on a thread of its own, so play goes
// on while the disk works, and a failure comes back as one German line.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

namespace gastrolux {

class GameState;

class Autosave : public QObject {
    Q_OBJECT

public:
    explicit Autosave(QObject* parent = nullptr);
    /// Waits for a write under way: the file is complete or untouched.
    ~Autosave() override;

    /// Encodes `s` now and writes it as "Autosave" into the save folder
    /// `ordner` in the background, the previous one kept as "Autosave
    /// (vorher)". Writes run one after the other, in the order asked for.
    void speichere(const GameState& s, const QString& ordner);

    /// Returns once every write asked for is done and its outcome announced.
    void abwarten();

    /// The line the player reads when an autosave failed for `grund`.
    static QString fehlerZeile(const QString& grund);

signals:
    void geschrieben();
    /// One German line for the status line.
    void fehlgeschlagen(const QString& zeile);

private:
    QThreadPool schreiber_;
};

}  // namespace gastrolux
