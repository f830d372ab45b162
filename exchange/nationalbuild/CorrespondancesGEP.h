#pragma once
// The links of an existing base's entities to the mirror of the national data re-established
// without building anything: a link kept while its mirror row still matches, else moved to the
// mirror row that matches, else removed. Each change goes through the entity's service and a
// refused one is skipped; running them again changes nothing.
//
//     RecuperationGEP().Mode = {MRG_EtablirCorrespondances};
//     EtablirCorrespondances(base, true);
//     if (RecuperationGEP().NombreClassesSansCorrespondant > 0) ...   // divisions left without class

#include <cstdint>

class TBaseXiBrv;

// Every pass in its order (the teachers' only outside a pupil run), the school year's number of
// weeks kept; without ASansPatience under the wait window.
void EtablirCorrespondances(TBaseXiBrv* ABase, bool ASansPatience);

// Each base discipline to the mirror discipline of its short name.
void CorrespondancesDisciplines(TBaseXiBrv* ABase);
// Each base MEF to the mirror MEF of its two codes (formation and speciality).
void CorrespondancesMEF(TBaseXiBrv* ABase);
// The base's modalities to the mirror's, by the modality service.
void CorrespondancesModalites(TBaseXiBrv* ABase);
// Each base teacher, in name order, to the mirror teacher of the establishment processed it is
// linked to, else the one of its former link's individual number, else the one of its name and
// first name no link holds yet (taking its civility); its discipline follows. Then the mirror
// teachers left to a base teacher of their name without link, and the links whose mirror teacher
// is gone removed.
void CorrespondancesProfesseurs(TBaseXiBrv* ABase);
// Each base subject to the mirror subject of the establishment it is linked to, else of its former
// link's code, else of its own code; then a base subject for each mirror subject left (grey, with
// default constraints) or the subject of its label and code when one is there without link.
void CorrespondancesMatieres(TBaseXiBrv* ABase);
// Each class of the establishments processed to the whole division of its division name (else of
// its own name, unless another class carries that name as its division name), each class part to
// the part of its division name; then a division left to the class of its name without division.
// The divisions that are not parts and found no class are counted in NombreClassesSansCorrespondant.
void CorrespondancesClasses(TBaseXiBrv* ABase);
// The group to the mirror group of its national name whose composition matches (the last of the
// establishments processed in their order), its class parts to their divisions; else unlinked.
void CorrespondanceGroupe(TBaseXiBrv* ABase, uint32_t AGroupe);
// Each normal course of a subject linked for the establishment: when its election modality is not
// one the national subject-MEF relations give its classes' divisions (those common to all its
// classes, else any of them), it takes the smallest of them.
void ModalitesDElectionDesCours(TBaseXiBrv* ABase);
