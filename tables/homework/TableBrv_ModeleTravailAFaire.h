#pragma once
// The templates of work to do that teachers pick when they give homework. Five are predefined
// and shared (no teacher), found or made by the base's initial articles, and can be neither
// modified nor deleted; the others belong to one teacher, or to none. Labels are unique per
// teacher.

#include "tables/pattern/TablePattern.h"
#include "tables/pedagogy/TypeCahierDeTexte.h"

#include <vector>

class TXiProfesseur;

enum TypeOrigineCreationModeleTravailAFaire : uint8_t {
    OCMTAF_Utilisateur,
    OCMTAF_Pre_LeconDuJour,
    OCMTAF_Pre_Revision,
    OCMTAF_Pre_Chapitre,
    OCMTAF_Pre_Exercices,
    OCMTAF_Pre_Redaction
};
TLX_ENUM(TypeOrigineCreationModeleTravailAFaire, OCMTAF_Utilisateur, OCMTAF_Pre_LeconDuJour,
         OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction)

struct TypeModeleTravailAFaire {
    uint32_t Ident;
    TypeOrigineCreationModeleTravailAFaire OrigineCreation;
    uint32_t NumeroProfesseur; // the owner, 0 for none
    String Libelle;            // unique per teacher
    TypeGenreTravailAFaire GenreTAF;
};
TLX_RECORD(TypeModeleTravailAFaire, Ident, OrigineCreation, NumeroProfesseur, Libelle, GenreTAF)

class TXiModeleTravailAFaire_Base : public TXiClientServeur<TypeModeleTravailAFaire> {
    TLX_CLASS(TXiModeleTravailAFaire_Base, TXiClientServeur<TypeModeleTravailAFaire>)
public:
    explicit TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeModeleTravailAFaire>* IndexProfesseurLibelle; // unique
    TIndexComparaison<TypeModeleTravailAFaire>* IndexOrigine;           // the predefined ones, unique

protected:
    TXiProfesseur* FProfesseurs;
};

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
    TLX_CLASS(TXiModeleTravailAFaire, TXiModeleTravailAFaire_Base)
public:
    using TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiModeleTravailAFaire(FProfesseurs); }
    TypeModeIndexation FiltreIndex(const TypeModeleTravailAFaire& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // Only an existing template made by a user.
    bool EstModifiable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstModeleUtilisateur(ANumero); }
    bool EstModeleUtilisateur(uint32_t ANumero) const;

    // The teacher's templates (0: those without teacher) in label order.
    std::vector<uint32_t> ModelesDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurLibelle, &TypeModeleTravailAFaire::NumeroProfesseur,
                               AProfesseur);
    }
    // 0 when none.
    uint32_t ModeleDe(uint32_t AProfesseur, const String& ALibelle);
    // The predefined template of the origin; 0 for OCMTAF_Utilisateur or none.
    uint32_t ModeleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);
    // The five predefined templates, without teacher: by origin, else by label (which then
    // takes the origin), else (unless only looking) created. Their numbers in the order of the
    // origins (0 when none).
    std::vector<uint32_t> TrouverOuCreerModelesPredefinis(bool ARechercheSeule);

    // The label of a predefined template; empty for OCMTAF_Utilisateur.
    static String LibelleModelePredefini(TypeOrigineCreationModeleTravailAFaire AOrigine);
    // The kind of work of a predefined template; G0_Tous for OCMTAF_Utilisateur.
    static TypeGenreTravailAFaire GenreModelePredefini(TypeOrigineCreationModeleTravailAFaire AOrigine);
    // The predefined origin whose label ALibelle is, compared ignoring case in the user's
    // locale; OCMTAF_Utilisateur when none. For templates read from layouts that had none.
    static TypeOrigineCreationModeleTravailAFaire OrigineCreationDeLibelle(const String& ALibelle);
};
