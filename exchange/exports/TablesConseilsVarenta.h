#pragma once
// The exported tables of class councils (sessions, councils, a session's hours, the people
// convened) and of parents-teachers meetings (sessions and meetings), and the conversion of a
// council session's places into minutes that the course table shares. None is filtered by
// establishment.

#include "exchange/exports/ContexteTablesVarenta.h"

struct TypeSessionConseil;

// The places of one council session in minutes. The session's days run over the grid's working
// days from its first date; a session day starts at the grid place where its window opens, and
// one session place lasts the grid's sequence divided by the session's places per sequence.
class TMinutesSessionConseilVarenta {
public:
    TMinutesSessionConseilVarenta(const TContexteTablesVarenta& AContexte, const TypeSessionConseil& ASession);
    // Minutes from the base's date origin (day 0 at 00:00); -1 for an unplaced place (65535).
    double MinutesDePlace(uint32_t APlace) const;
    // The minutes of ADuree places of the session.
    double MinutesDeDuree(uint32_t ADuree) const;

private:
    const TContexteTablesVarenta& FContexte;
    TDateTime FPremierJour;
    uint32_t FPlacesParJour;
    double FMinutesParPlace;
    double FDebutMinutes;
};

void ExporterTableSessionConseil(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableConseilDeClasse(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableHoraireSession(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableConvocation(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
void ExporterTableSessionsRencontre(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
// NOCLASSE is the pupil's class on the session's day within its weeks, NOMATIERE the meeting's
// first subject; 0 when none.
void ExporterTableRencontres(const TContexteTablesVarenta& AContexte, IExportTable& ATable);
