#pragma once
// The stored parameter blocks of the school base: one class per settings area, each writing
// its tag and the current layout and reading the layout that the version and writing product
// of the base being read select (the layouts are drawn in each block's .cpp). Values read go to
// the settings object through its setters, in the layout's order.
//
//   tag     class                           settings            reaches also
//   ANNEE   TNetParametresAnnee             TParametresAnnee    the grid (older layouts)
//   GRL     TNetParametresGrille            TParametresGrille
//   LIBL    TNetParametresLibelle           TParametresLibelle  the grid (places, sequences)
//   PCF     TNetParametresConfiguration     TParametresConfiguration
//   PID     TNetParametresIdentite          TParametresIdentite
//   CTCT    TNetParametresContact           TParametresContact
//   PROP    TNetParametresPropriete         TParametresPropriete
//   ABS     TNetParametresAbsenceEleve      TParametresAbsenceEleve
//   PRV     TNetParametresPrevisionnel      TParametresPrevisionnel
//   RESS    TNetParametresRessources        TParametresRessources
//   SIT     TNetParametresSite              TParametresSite
//   STAT    TNetParametresStatistiques      TParametresStatistiques
//   DEP     TNetParametresDEP               TParametresDEP
//   IMP     TNetParametresImpression        TParametresImpression
//   BRE     TNetParametresBrevet            TParametresBrevet
//   EXP     TNetParametresExportNotanet     TParametresExportNotanet
//   PGEP    TNetParametresGEP               TParametresGEP
//   NOT     TNetParametresNotation          TParametresNotation
//   MON     TNetParametresMonoposte         TParametresMonoposte
//   CALC    TNetParametresCalculateur       TParametresCalculateur
//   PTA     TNetParametresTachesAuto        TParametresTachesAuto
//
// Values that older layouts carry for other areas (the half-day counting of "DEP" in "ANNEE",
// printing in "PCF") go to the base's settings of that area, or are read past when the base
// has none, so that the rest of the block stays aligned.

#include "storage/NetParametresBase.h"

class TParametresAbsenceEleve;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresImpression;
class TParametresMonoposte;
class TParametresNotation;
class TParametresAnnee;
class TParametresConfiguration;
class TParametresContact;
class TParametresGrille;
class TParametresIdentite;
class TParametresLibelle;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;

// The blocks share one shape: the constructor keeps the typed settings object.
#define TLX_NET_PARAMETRES(Nom, TypeParametres, ATag)                                                         \
    class Nom : public TNetParametresBaseBrivel {                                                             \
        TLX_CLASS(Nom, TNetParametresBaseBrivel)                                                              \
    public:                                                                                                   \
        static constexpr const char16_t* cTag = ATag;                                                         \
        Nom(TNetBase* ANetBase, TBaseXi* ABaseXi, TypeParametres* AParametres);                               \
        void Lire(IFormatter* AFormateur) override;                                                           \
        void Ecrire(IFormatter* AFormateur) override;                                                         \
                                                                                                              \
    private:                                                                                                  \
        TypeParametres* FParametresBloc;                                                                      \
    };

TLX_NET_PARAMETRES(TNetParametresAnnee, TParametresAnnee, u"ANNEE")
TLX_NET_PARAMETRES(TNetParametresGrille, TParametresGrille, u"GRL")
TLX_NET_PARAMETRES(TNetParametresLibelle, TParametresLibelle, u"LIBL")
TLX_NET_PARAMETRES(TNetParametresConfiguration, TParametresConfiguration, u"PCF")
TLX_NET_PARAMETRES(TNetParametresIdentite, TParametresIdentite, u"PID")
TLX_NET_PARAMETRES(TNetParametresContact, TParametresContact, u"CTCT")
TLX_NET_PARAMETRES(TNetParametresAbsenceEleve, TParametresAbsenceEleve, u"ABS")
TLX_NET_PARAMETRES(TNetParametresPrevisionnel, TParametresPrevisionnel, u"PRV")
TLX_NET_PARAMETRES(TNetParametresRessources, TParametresRessources, u"RESS")
TLX_NET_PARAMETRES(TNetParametresSite, TParametresSite, u"SIT")
TLX_NET_PARAMETRES(TNetParametresStatistiques, TParametresStatistiques, u"STAT")
TLX_NET_PARAMETRES(TNetParametresDEP, TParametresDEP, u"DEP")
TLX_NET_PARAMETRES(TNetParametresImpression, TParametresImpression, u"IMP")
TLX_NET_PARAMETRES(TNetParametresBrevet, TParametresBrevet, u"BRE")
TLX_NET_PARAMETRES(TNetParametresExportNotanet, TParametresExportNotanet, u"EXP")
TLX_NET_PARAMETRES(TNetParametresGEP, TParametresGEP, u"PGEP")
TLX_NET_PARAMETRES(TNetParametresNotation, TParametresNotation, u"NOT")
TLX_NET_PARAMETRES(TNetParametresMonoposte, TParametresMonoposte, u"MON")
TLX_NET_PARAMETRES(TNetParametresCalculateur, TParametresCalculateur, u"CALC")
TLX_NET_PARAMETRES(TNetParametresPropriete, TParametresPropriete, u"PROP")
#undef TLX_NET_PARAMETRES

struct TypeExportAutoVarenta;
struct TypeParametresSauvegarde;

// "PTA", whose records the parameter section of bases before 16 held apart: the older reader
// of that section reads them through the two group readers.
class TNetParametresTachesAuto : public TNetParametresBaseBrivel {
    TLX_CLASS(TNetParametresTachesAuto, TNetParametresBaseBrivel)
public:
    static constexpr const char16_t* cTag = u"PTA";
    TNetParametresTachesAuto(TNetBase* ANetBase, TBaseXi* ABaseXi, TParametresTachesAuto* AParametres);
    void Lire(IFormatter* AFormateur) override;
    void Ecrire(IFormatter* AFormateur) override;

    // The two exports to the marks product, single-user then client-server, each followed by
    // a canary, in the layout of the base being read.
    void LireExportationsVarenta(IFormatter* AFormateur);
    // The two backups of the timetable base, then its two archivings, each followed by a canary.
    void LireSauvegardesEtArchivagesTlx(IFormatter* AFormateur);

private:
    void LireExportation(IFormatter* AFormateur, TypeExportAutoVarenta& AExport);
    static TypeParametresSauvegarde LireSauvegarde(IFormatter* AFormateur);

    TParametresTachesAuto* FParametresBloc;
};

// In each block's .cpp, where the settings class is complete.
#define TLX_NET_PARAMETRES_IMPL(Nom, TypeParametres)                                                          \
    TLX_CLASS_IMPL(Nom)                                                                                       \
    Nom::Nom(TNetBase* ANetBase, TBaseXi* ABaseXi, TypeParametres* AParametres)                               \
        : TNetParametresBaseBrivel(ANetBase, ABaseXi, cTag, AParametres), FParametresBloc(AParametres) {}
