#pragma once
// The teacher's running sums of assignment averages (the link of a teacher, subject group and
// level): which link holds an assignment's share, the share's terms, and the share carried to
// another link when the service that decides it changes (the assignment moved to another
// service, a link with a service given, changed or taken away).

#include "data/valuetypes/Notes.h"

#include <cstdint>

class TServiceBrivel;
struct TypeRelationProfMetaMatiere;

// An assignment's average and deviations, the terms of its share times its coefficient.
struct TTermesDevoir {
    uint16_t Moyenne, EcartSup, EcartInf;
};

void AjouterTermes(TypeRelationProfMetaMatiere& ALien, const TTermesDevoir& AValeurs, uint16_t ACoefficient);
void RetirerTermes(TypeRelationProfMetaMatiere& ALien, const TTermesDevoir& AValeurs, uint16_t ACoefficient);
void PoserTermes(TypeRelationProfMetaMatiere& ALien, const TTermesDevoir& AValeurs, uint16_t ACoefficient);

class TSommesProfesseur {
public:
    // The link of the service that decides the assignment's share: the first service it is given
    // in, else its own. With ACreer a missing link of an existing service is created through the
    // links' service; without, 0 then. 0 too for a service whose subject is in no subject group or
    // that has no single level: no link holds its sums.
    static uint32_t LienDuDevoir(TServiceBrivel& AService, uint32_t ADevoir, bool ACreer);
    // After a change of that service: an assignment whose average is a mark has its share taken
    // out of AAvant (the link that held it, 0 when none) and added to the link that now decides
    // it, when the two differ; each link written through its service. With AAvant 0 the share is
    // only added: an assignment whose average no link held yet.
    static void Reporter(TServiceBrivel& AService, uint32_t ADevoir, uint32_t AAvant);
};
