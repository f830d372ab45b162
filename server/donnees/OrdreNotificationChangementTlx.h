#pragma once
// The order by which a client tells the server which parts of the timetable changed, so that the
// automatic exports that follow them run again: each flag set signals its kind of change to the
// change tracker (the courses, the resources' absences, the pupils' groups, the resources).

#include "transport/orders/OrdreReseau.h"

class TOrdreNotificationChangementTlx : public TCommandeReseau {
    TLX_CLASS(TOrdreNotificationChangementTlx, TCommandeReseau)
    TLX_PROPRIETES_PUBLIEES((1, ChangementCours, bool), (2, ChangementAbsences, bool), (3, ChangementGaev, bool),
                            (4, ChangementRessources, bool))
public:
    using TCommandeReseau::TCommandeReseau;
    // The kinds flagged, in the order of the flags; nothing without a registered tracker.
    void Traiter(ComPtr<IResultat>& AResultat) override;
};
