#pragma once
// The declaration of the service that gives a person of the school base (a teacher, a pupil, a
// guardian or a staff member) an account on the online platform: the account is made through
// the online accounts' service and its number kept on the person.
// GUID and operation order are the wire contract (3 for the first operation).

#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceRazeVerUtilisateur, "{A5E06334-A99D-44DD-B877-5A71E7A376F9}",
    (void, CreerRazeVerProfesseur, (Entree, uint32_t, ANumeroProfesseur), (Const, String, AEmail),
        (Const, String, AMotDePasse)),
    (void, CreerRazeVerEleve, (Entree, uint32_t, ANumeroEleve), (Const, String, AEmail),
        (Const, String, AMotDePasse)),
    (void, CreerRazeVerResponsable, (Entree, uint32_t, ANumeroResponsable), (Const, String, AEmail),
        (Const, String, AMotDePasse)),
    (void, CreerRazeVerPersonnel, (Entree, uint32_t, ANumeroPersonnel), (Const, String, AEmail),
        (Const, String, AMotDePasse)))
TLX_GETTER_SERVICE(RazeVerUtilisateur)
