#pragma once
// The server's side of a session-generation request (IServiceCoursComplexe.CreerSeancesCours).
// The information comes from a client: before the service creates anything, the request's bytes
// are read with every count checked against the bytes left (before anything is allocated), and
// every number it holds is checked against the base:
//
//     course, classes, partitions, subjects, alternations, weightings, teachers, rooms, groups
//         each an existing article (0 where the field allows none)
//     a part of a new partition      a partition to create for its class
//     pupil entity (existing)        0 <= Ref < number of pupil resources
//     pupil entity (part to create)  0 <= Ref < subject parts + other parts
//     resource permutation           each entry within its kind's array
//
// A bad request is refused with ERepartitionCoursComplexe (an unreadable one with EReadError)
// and nothing changes. Request bytes (the in-parameters, each in its serialiser's form):
//
//     Cardinal course | 8 domain | 1 mode | partitions | subject parts | other parts
//     | resources per kind | teacher precisions | group precisions
//
//     array       Integer n | n elements
//     partition   Cardinal class | 1 kind | String name | 1 GAEV
//     part        String prefix | Cardinal class | Cardinal partition | 1 kind | Cardinal value
//     resources   five arrays of Cardinal (teachers, groups, classes, parts, rooms)
//                 | array of (1 kind | Cardinal position)
//     teacher     Cardinal teacher | subject | alternation | weighting | array of Cardinal rooms
//     group       String name | Cardinal reused group | array of (1 exists | Integer ref)

#include "declarations/courses/InfoGenerationSeances.h"
#include "transport/invocation/ProxyServiceInvocable.h"

#include <cstdint>

class TBaseXiBrv;

inline constexpr const char16_t* RS_ModeQPourCoursQ =
    u"Le mode de répartition \"standard quinzaine\" ne peut pas être affecté à un cours en quinzaine.";
inline constexpr const char16_t* RS_ModeQRequiert2Groupes =
    u"Le mode de répartition \"Standard quinzaine\" ne peut être affecté qu'à des cours ayant obligatoirement 2 "
    u"professeurs.";
inline constexpr const char16_t* RS_DureeInsuffisantePourAlternance =
    u"La durée du cours est insuffisante pour le mode de répartition \"Alterner les groupes\".";

// The operation's number on the wire (the first declared).
constexpr int32_t CMethodeCreerSeancesCours = 3;

// The in-parameters of CreerSeancesCours.
struct TypeRequeteCreerSeancesCours {
    uint32_t NoCoursRacine = 0;
    TypeDomaine Domaine;
    TypeModeRepartitionCours Mode = rModeRepartitionQuelconque;
    TInfoGenerationSeances::TInfoPartitionDynArray PartitionsACreer;
    TInfoGenerationSeances::TInfoPartieDynArray PartiesACreerMat;
    TInfoGenerationSeances::TInfoPartieDynArray PartiesACreerSaufMat;
    TypeRecNumerosRessourcesParGenre RessEleves;
    TInfoGenerationSeances::TPrecisionProfDynArray PrecisionsProf;
    TInfoGenerationSeances::TPrecisionGroupeDynArray PrecisionsGroupe;
};

// EReadError when the bytes do not hold exactly one request.
void LireRequeteCreerSeancesCours(const TBytes& AOctets, TypeRequeteCreerSeancesCours& ARequete);
// ERepartitionCoursComplexe naming the first bad value.
void VerifierRequeteCreerSeancesCours(TBaseXiBrv* ABase, const TypeRequeteCreerSeancesCours& ARequete);

// The complex-course service's proxy on the server: a CreerSeancesCours request is read and
// checked as above before the implementation runs; every other call goes as usual.
class TProxyServeurCoursComplexe : public TProxyGeneriqueServiceInvocable {
    TLX_CLASS(TProxyServeurCoursComplexe, TProxyGeneriqueServiceInvocable)
public:
    explicit TProxyServeurCoursComplexe(bool = true) {}
    TProxyServeurCoursComplexe(TBaseXiBrv* ABase, IInfoServiceInvocable* AInfo, int32_t ATypesDeClient);

    void Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte, const TBytes& ARequete,
                  TBytes& AReponse) override;

private:
    TBaseXiBrv* FBase = nullptr;
};
