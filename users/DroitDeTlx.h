#pragma once
// The logged user's rights, asked by the windows and tasks of the product: may he consult,
// create, modify, delete or edit a kind of data (a query code 0 to 94; 95 and above are never
// granted), with or without regard to a resource, and does he hold a functional option (an
// option code 0 to 103). The answers come from his functional rights record, his connection
// status, whether he is the super user and, for a teacher, his own teacher and the resources
// attached to him; two rules (course deletion, weekly room reservation) also look at the
// precisions of rights stored in the school base.
//
// One TDroitDeTlx is registered in the service locator under IDroitDeTlx and IDroitDeBRV (the
// same questions in the school-data family's data kinds); every log-in calls Initialiser.

#include "data/valuetypes/OutilRemplacement.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/DroitsFonctionnelsTlx.h"

#include <vector>

// A precision of rights stored in the school base: the right it narrows and for whom.
struct TypePrecisionDroitTlx {
    TypeGenrePrecisionDroit Genre = GPD_ReservationSalleHebdo;
    TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
    uint32_t NumeroPour = 0;
};

// What the rights ask of the school base they apply to; the school base's layer answers it.
struct IBaseDroitsTlx : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6A0C51E2-7F3B-4D8E-A4C9-2E5B7D1F08A3}");
    // The resources linked to the course by its course-resource relations.
    virtual void RessourcesDuCours(uint32_t ACours, std::vector<uint32_t>& ARessources) = 0;
    // The course's status is EnseignementRemplacement.
    virtual bool EstCoursDeRemplacement(uint32_t ACours) = 0;
    // The normal course the course replaces as a substitute; 0 for none.
    virtual uint32_t CoursNormalDuSubstitut(uint32_t ACours) = 0;
    // The precisions stored on the course.
    virtual void PrecisionsDuCours(uint32_t ACours, std::vector<TypePrecisionDroitTlx>& APrecisions) = 0;
    // A precision of exactly that right, on that object, for that owner exists.
    virtual bool ExistePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur,
                                 uint32_t ANumeroSur, TypeGenrePrecisionDroitPour AGenrePour,
                                 uint32_t ANumeroPour) = 0;
    // The owner holds at least one precision of that right.
    virtual bool PossedePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour,
                                  uint32_t ANumeroPour) = 0;
    // The room group that contains the room; 0 for none.
    virtual uint32_t GroupeDeLaSalle(uint32_t ASalle) = 0;
};

// Who the precisions of rights of the logged user name.
struct TypeProprietairePrecision {
    TypeGenrePrecisionDroitPour Genre = GPDP_Utilisateur;
    uint32_t Numero = 0;
};

struct IDroitDeTlx : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}");
    // AUtilisateur: the user's copy in the school base; AGroupe: that copy's group copy, or a
    // teacher's authorisation profile.
    virtual void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsTlx& ADroits,
                             const TypeLoginChiffre& ALogin, IBaseDroitsTlx* ABase, uint32_t AProfesseur,
                             const std::vector<uint32_t>& ARessources, uint32_t AUtilisateur,
                             uint32_t AGroupe) = 0;
    virtual bool PeutConsulter(uint8_t ACode) = 0;
    virtual bool PeutConsulterRessource(uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool PeutCreer(uint8_t ACode) = 0;
    virtual bool PeutCreerRessource(uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool PeutModifier(uint8_t ACode) = 0;
    virtual bool PeutModifierRessource(uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool PeutSupprimer(uint8_t ACode) = 0;
    virtual bool PeutSupprimerRessource(uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool PeutEditer(uint8_t ACode) = 0;
    virtual bool PeutEditerRessource(uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool Option(uint8_t AOption) = 0;
    // AAction: 0 consult, 1 modify, 2 create, 3 delete, 4 edit; any other is granted.
    virtual bool PeutAction(uint8_t AAction, uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool PeutActionSurUneRessource(uint8_t AAction, uint8_t ACode) = 0;
    // AGenre 1: the modification limits; any other: the consultation ones. True when the
    // limits apply.
    virtual bool NbSemaines(uint8_t AGenre, uint32_t& AAvant, uint32_t& AApres) = 0;
    virtual bool EstLectureSeule(uint8_t ACode) = 0;
    virtual bool EstLectureSeuleRessource(uint8_t ACode, uint32_t ARessource) = 0;
    virtual bool EstEnConsultation() = 0;
    virtual bool EstSPR() = 0;
    virtual uint32_t GetProfesseur() = 0;
    // The resources for which some code of the mask (bit n of word n / 32 is code n) may be
    // consulted, ascending and without repeats.
    virtual void RessourcesConsultables(const std::vector<uint32_t>& ARessources, const uint32_t (&AMasque)[3],
                                        std::vector<uint32_t>& AListe) = 0;
    virtual bool PeutAccederCours(bool AModification, uint32_t ACours) = 0;
    virtual bool GetProprietairePrecision(TypeProprietairePrecision& AProprietaire, bool ARefuserSPR) = 0;
    // AGenre 0 course deletion, 1 weekly room reservation; AObjet the course or room, 0 for none.
    virtual bool PrecisionAutorisee(uint8_t AGenre, uint32_t AObjet) = 0;
};

// The same questions in the data kinds of the school-data family (0 to 20).
struct IDroitDeBRV : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{15FAB81D-2093-48B3-AB5A-7FEC8968431E}");
    virtual bool PeutConsulterDonnee(uint8_t AGenre) = 0;
    virtual bool PeutConsulterDonneeRessource(uint8_t AGenre, uint32_t ARessource) = 0;
    virtual bool PeutCreerDonnee(uint8_t AGenre) = 0;
    virtual bool PeutModifierDonnee(uint8_t AGenre) = 0;
    virtual bool PeutModifierDonneeRessource(uint8_t AGenre, uint32_t ARessource) = 0;
    virtual bool PeutSupprimerDonnee(uint8_t AGenre) = 0;
    virtual bool OptionDonnee(uint8_t AGenre) = 0;
    // 0: the resource is the own teacher (no resource: there is one); 2: the super user; 3: the
    // super user not in consultation; other qualities false.
    virtual bool QualiteUtilisateur(uint8_t AQualite, uint32_t ARessource) = 0;
};

class TDroitDeTlx : public TObjetInterfacable, public virtual IDroitDeTlx, public virtual IDroitDeBRV {
    TLX_CLASS(TDroitDeTlx, TObjetInterfacable)
    TLX_INTERFACES(IDroitDeTlx, IDroitDeBRV)
public:
    // Reference-counted; starts reset.
    TDroitDeTlx();

    // No rights, NonAutorise, no teacher, no resources, owners (user 0, group 0), no base.
    void Reinitialiser();

    void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsTlx& ADroits,
                     const TypeLoginChiffre& ALogin, IBaseDroitsTlx* ABase, uint32_t AProfesseur,
                     const std::vector<uint32_t>& ARessources, uint32_t AUtilisateur, uint32_t AGroupe) override;
    bool PeutConsulter(uint8_t ACode) override;
    bool PeutConsulterRessource(uint8_t ACode, uint32_t ARessource) override;
    bool PeutCreer(uint8_t ACode) override;
    bool PeutCreerRessource(uint8_t ACode, uint32_t ARessource) override;
    bool PeutModifier(uint8_t ACode) override;
    bool PeutModifierRessource(uint8_t ACode, uint32_t ARessource) override;
    bool PeutSupprimer(uint8_t ACode) override;
    bool PeutSupprimerRessource(uint8_t ACode, uint32_t ARessource) override;
    bool PeutEditer(uint8_t ACode) override;
    bool PeutEditerRessource(uint8_t ACode, uint32_t ARessource) override;
    bool Option(uint8_t AOption) override;
    bool PeutAction(uint8_t AAction, uint8_t ACode, uint32_t ARessource) override;
    bool PeutActionSurUneRessource(uint8_t AAction, uint8_t ACode) override;
    bool NbSemaines(uint8_t AGenre, uint32_t& AAvant, uint32_t& AApres) override;
    bool EstLectureSeule(uint8_t ACode) override { return !PeutModifier(ACode); }
    bool EstLectureSeuleRessource(uint8_t ACode, uint32_t ARessource) override {
        return !PeutModifierRessource(ACode, ARessource);
    }
    bool EstEnConsultation() override;
    bool EstSPR() override { return FEstSPR; }
    uint32_t GetProfesseur() override { return FProfesseur; }
    void RessourcesConsultables(const std::vector<uint32_t>& ARessources, const uint32_t (&AMasque)[3],
                                std::vector<uint32_t>& AListe) override;
    bool PeutAccederCours(bool AModification, uint32_t ACours) override;
    bool GetProprietairePrecision(TypeProprietairePrecision& AProprietaire, bool ARefuserSPR) override;
    bool PrecisionAutorisee(uint8_t AGenre, uint32_t AObjet) override;

    bool PeutConsulterDonnee(uint8_t AGenre) override;
    bool PeutConsulterDonneeRessource(uint8_t AGenre, uint32_t ARessource) override;
    bool PeutCreerDonnee(uint8_t AGenre) override;
    bool PeutModifierDonnee(uint8_t AGenre) override;
    bool PeutModifierDonneeRessource(uint8_t AGenre, uint32_t ARessource) override;
    bool PeutSupprimerDonnee(uint8_t AGenre) override;
    bool OptionDonnee(uint8_t AGenre) override;
    bool QualiteUtilisateur(uint8_t AQualite, uint32_t ARessource) override;

    const TypeDroitsFonctionnelsTlx& Droits() const { return FDroits; }

private:
    // 0 consult, 1 create, 2 modify, 3 delete.
    bool Question(uint8_t AQuestion, uint8_t ACode);
    bool QuestionRessource(uint8_t AQuestion, uint8_t ACode, uint32_t ARessource);
    bool Precision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                   const TypeProprietairePrecision& APour);

    TypeStatutConnection FStatut = NonAutorise;
    bool FEstSPR = false;
    uint32_t FProfesseur = 0;
    TypeDroitsFonctionnelsTlx FDroits;
    std::vector<uint32_t> FRessources; // sorted, without repeats
    TypeProprietairePrecision FProprietaire1;
    TypeProprietairePrecision FProprietaire2;
    ComPtr<IBaseDroitsTlx> FBase;
};

// Registers one TDroitDeTlx (rights cleared) under IDroitDeTlx and IDroitDeBRV, once; the
// application does it when it initialises.
void InstallerDroitDeTlx();
// Nil when none is registered.
ComPtr<IDroitDeTlx> GetDroitDeTlx();
// The super user working on this machine ("SPR"): every functional right of his account, in
// modification, no teacher. The server's own log-in gives them to the registered rights: its
// own work and its console's windows run as him.
void InitialiserDroitsSuperUtilisateurLocal(IDroitDeTlx& ADroits);
