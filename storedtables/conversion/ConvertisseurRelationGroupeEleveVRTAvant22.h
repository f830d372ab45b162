#pragma once
// The pupils' group memberships of the marks product's bases before 22 ("RelGroupeEleveVAAvant22").
// Those bases kept a membership as a plain dated link; today a pupil is put in a group between two
// dates by the pupils' resources, which refuse an assignment that would make his courses overlap.
// The links are gathered while the file is read (pupil -> group -> date intervals) and, once every
// table is read, every pupil is put in every group again interval by interval:
//
//   1. week locks saved and emptied          6. each pupil (ascending), each of his groups:
//   2. frequency domains corrected              assigned over his dates in the group; a refusal
//   3-4. overlaps among the groups' courses      repairs his timetable and is tried once more;
//        found and cancelled                     what stays refused is only reported
//   5. cancellations under holidays checked  7. each group's kind of marking brought up to date
//                                            8. week locks restored   9. the report, titled
//
// The work on the timetable goes through IOperationsRelationGroupeEleveVA. At most 300 messages
// are kept; the counter counts them all and the title says how many there were.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/valuetypes/ListeIntervalDateTime.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <map>
#include <memory>
#include <vector>

class TBaseXiBrv;

inline constexpr const char16_t* SConvertisseurRelationGroupeEleveVA = u"RelGroupeEleveVAAvant22";

// The gathered links: pupil number -> group number -> date intervals, in the order read.
class TListeEleveGroupeDates {
public:
    void AjouterUnGroupeAUnEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeIntervalDateTime& AInterval);
    // Ascending.
    std::vector<uint32_t> NumerosEleves() const;
    // Every group of every pupil, ascending, once.
    std::vector<uint32_t> NumerosGroupes() const;
    std::vector<uint32_t> NumerosGroupesDEleve(uint32_t ANumeroEleve) const;
    // The pair's intervals merged, within the pupil's presence: from his entry (the first date of
    // the year at the earliest) to his leaving when he left before the year's end, else to the
    // last date of the year; merged again.
    TIntervalDatetimeDynArray DatesDeLEleveDansLeGroupe(TBaseXiBrv* ABase, uint32_t ANumeroEleve,
                                                        uint32_t ANumeroGroupe) const;
    void Vider() { FListe.clear(); }

private:
    std::map<uint32_t, std::map<uint32_t, TIntervalDatetimeDynArray>> FListe;
};

// The conversion's message list: a message is kept under its node (made with its title on the
// first message) while fewer than 300 were counted; every message is counted.
class TMessagesRelationGroupeEleveVA {
public:
    static constexpr uint32_t cNombreMaxMessages = 300;
    void Noter(ComPtr<IResultat>& ANoeud, const String& ATitre, const String& AMessage);
    uint32_t Compteur() const { return FCompteur; }
    // Messages another report kept (or left out past the cap) under the same count.
    void Compter(uint32_t ANombre) { FCompteur += ANombre; }

private:
    uint32_t FCompteur = 0;
};

// What the conversion asks of the base's services. Each operation raises when it is refused.
class IOperationsRelationGroupeEleveVA {
public:
    virtual ~IOperationsRelationGroupeEleveVA() = default;
    virtual TypeDomaine DomaineVerrouillageSemaines() = 0;
    virtual void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) = 0;
    // The frequency domains after the weeks without working day; True when courses were unplaced.
    virtual bool CorrigerDomainesFrequences() = 0;
    // The overlaps of the groups' courses among themselves, found and cancelled; reported under
    // AErreurMere through AMessages.
    virtual void NettoyerSuperpositionsCoursGroupes(ComPtr<IResultat>& AErreurMere,
                                                    TMessagesRelationGroupeEleveVA& AMessages) = 0;
    virtual void VerifierAnnulationsSousFerie(ComPtr<IResultat>& AErreurMere) = 0;
    // Whole days; raises when the pupil's courses would overlap.
    virtual void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                                                     TDateTime AFin) = 0;
    // Cancels or deletes the courses that keep the pupil out of the group between the dates;
    // ARapport gets what was done (through AMessages), also when it raises.
    virtual void ReparerSuperpositionsEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                                            TDateTime AFin, ComPtr<IResultat>& ARapport,
                                            TMessagesRelationGroupeEleveVA& AMessages) = 0;
    virtual void ActualiserGenreNotation(uint32_t ANumeroGroupe) = 0;
};

// For a base read without its services (tools, the stored tables' tests): the week locks are the
// configuration's, an assignment is the link table's checked creation of the group link in a
// transaction of its own, and the frequency, overlap, holiday, repair and marking steps find
// nothing to do. Never the operations of a base that has services (see the maker below).
class TOperationsRelationGroupeEleveVAParTables : public IOperationsRelationGroupeEleveVA {
public:
    explicit TOperationsRelationGroupeEleveVAParTables(TBaseXiBrv* ABase) : FBase(ABase) {}
    TypeDomaine DomaineVerrouillageSemaines() override;
    void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override;
    bool CorrigerDomainesFrequences() override { return false; }
    void NettoyerSuperpositionsCoursGroupes(ComPtr<IResultat>&, TMessagesRelationGroupeEleveVA&) override {}
    void VerifierAnnulationsSousFerie(ComPtr<IResultat>&) override {}
    void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                                             TDateTime AFin) override;
    void ReparerSuperpositionsEleve(uint32_t, uint32_t, TDateTime, TDateTime, ComPtr<IResultat>&,
                                    TMessagesRelationGroupeEleveVA&) override {}
    void ActualiserGenreNotation(uint32_t) override {}

private:
    TBaseXiBrv* FBase;
};

// The operations over the base's services and verifiers: the verification layer (which this one
// may not call) registers their maker, which answers none for a base without those services;
// then the converter works over the tables.
using TFabriqueOperationsRelationGroupeEleveVA = std::unique_ptr<IOperationsRelationGroupeEleveVA> (*)(TBaseXiBrv*);
void RecenserFabriqueOperationsRelationGroupeEleveVA(TFabriqueOperationsRelationGroupeEleveVA AFabrique);

// A pupil's class membership read from an older base, written by the membership-row service when
// the services' layer registered the way to it and the base has that service: True when it was.
using TCreationLienClasseEleve = bool (*)(TBaseXiBrv*, uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                                          TDateTime AFin);
void RecenserCreationLienClasseEleve(TCreationLienClasseEleve ACreation);
bool CreerLienClasseEleveParService(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                                    TDateTime AFin);

class TConvertisseurRelationGroupeEleveVRTAvant22 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurRelationGroupeEleveVRTAvant22, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    // Without operations, those of the registered maker when the base is read (its services are
    // in its list by then), else the stand-in over the tables.
    explicit TConvertisseurRelationGroupeEleveVRTAvant22(TBaseXiBrv* ABase,
                                                         std::unique_ptr<IOperationsRelationGroupeEleveVA> AOperations = {});
    ~TConvertisseurRelationGroupeEleveVRTAvant22() override;

    void AjouterRelation(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin) {
        FListe.AjouterUnGroupeAUnEleve(ANumeroEleve, ANumeroGroupe, {ADateDebut, ADateFin});
    }
    const TListeEleveGroupeDates& Liste() const { return FListe; }
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    // The converter the dictionary holds under its name, registered first when absent; nil
    // without a dictionary.
    static TConvertisseurRelationGroupeEleveVRTAvant22* Enregistrer(TDictionnaireConvertisseurs* ADictionnaire,
                                                                    TBaseXiBrv* ABase);
    static TConvertisseurRelationGroupeEleveVRTAvant22* Enregistre(TDictionnaireConvertisseurs* ADictionnaire);

private:
    // The pupil in the group over each of his intervals; what fails is reported under ANoeudEleve.
    void AffecterPaire(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, ComPtr<IResultat>& ANoeudEleve,
                       const String& ATitreEleve);

    TBaseXiBrv* FBase;
    std::unique_ptr<IOperationsRelationGroupeEleveVA> FOperations;
    TListeEleveGroupeDates FListe;
    TMessagesRelationGroupeEleveVA FMessages;
};
