#pragma once
// The separators of the resources of past years, used while an older base is read: the reader
// of a table whose rows of past years become rows of a table of their own (classes, teachers)
// records, for each old ident, the new ident and whether the row went to the past years; the
// readers of the tables read after it translate their references through it.
//
//     separateur.AjouterTranslationAvecIndicateur(12, 3, true);   // old 12 is now 3, past
//     separateur.TranslaterAvecIndicateur(12);                     // {3, true}
//     separateur.TranslaterAvecIndicateur(13);                     // {0, false}
//
// The class table's factory registers one under "SeparationClasseHistoriqueVRT", the teacher
// table's under "SeparationProfesseurHistoriqueVRT", for the marks product's bases below 12.

#include "data/persistence/DictionnaireConvertisseurs.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

class TConvertisseurRessourceHistorique : public TTranslateurCardinal {
    TLX_CLASS(TConvertisseurRessourceHistorique, TTranslateurCardinal)
public:
    struct TypeTranslation {
        uint32_t Nouveau = 0;
        bool Indicateur = false;
    };

    // An old ident recorded twice raises EListError (as AjouterTranslation).
    void AjouterTranslationAvecIndicateur(uint32_t AAncien, uint32_t ANouveau, bool AIndicateur);
    // Adds or replaces both: a past row brought back becomes a current one.
    void DefinirTranslationAvecIndicateur(uint32_t AAncien, uint32_t ANouveau, bool AIndicateur);
    // {0, False} for an old ident without translation.
    TypeTranslation TranslaterAvecIndicateur(uint32_t AAncien);
    // The replaced translation when there is one.
    uint32_t Translater(uint32_t AAncien) override;

private:
    std::unordered_map<uint32_t, bool> FIndicateurs;
    std::unordered_map<uint32_t, uint32_t> FRemplacees; // old ident -> new ident, replaced
};

// The classes' separator also keeps the level of each old class.
class TConvertisseurClasseHistorique : public TConvertisseurRessourceHistorique {
    TLX_CLASS(TConvertisseurClasseHistorique, TConvertisseurRessourceHistorique)
public:
    // A second level for the same class replaces the first.
    void AjouterNiveau(uint32_t AAncienneClasse, uint32_t ANiveau);
    // 0 when none was recorded.
    uint32_t Niveau(uint32_t AAncienneClasse) const;

private:
    std::unordered_map<uint32_t, uint32_t> FNiveaux;
};

// The pupils' separator, filled by the readers of the marks product's pupils before 20: the new
// ident of each old pupil with the flag that says it became a past pupil, and the birth data of
// each old pupil, which the readers of later tables (guardians, history) need, and the
// communications of past pupils that the communications' reader left out.
struct TypeInfosEleveHistorique {
    uint32_t NumeroResponsable = 0;
    uint32_t NumeroVille = 0;   // of birth
    uint32_t NumeroPays = 0;    // of birth
    uint32_t NumeroPaysNat = 0; // of nationality
    bool Sexe = false;
};

class TConvertisseurEleveHistorique : public TConvertisseurRessourceHistorique {
    TLX_CLASS(TConvertisseurEleveHistorique, TConvertisseurRessourceHistorique)
public:
    // A second record for the same pupil replaces the first.
    void AjouterInfos(uint32_t AAncienEleve, const TypeInfosEleveHistorique& AInfos);
    // False (and AInfos untouched) when none was recorded.
    bool Infos(uint32_t AAncienEleve, TypeInfosEleveHistorique& AInfos) const;
    // The files, sanctions and communications of past pupils, left out of their tables: each
    // stored ident once.
    void AjouterDossier(uint32_t AIdent) { AjouterUneFois(FDossiers, AIdent); }
    void AjouterSanction(uint32_t AIdent) { AjouterUneFois(FSanctions, AIdent); }
    void AjouterCommunication(uint32_t AIdent) { AjouterUneFois(FCommunications, AIdent); }
    bool ContientDossier(uint32_t AIdent) const { return Contient(FDossiers, AIdent); }
    bool ContientSanction(uint32_t AIdent) const { return Contient(FSanctions, AIdent); }
    bool ContientCommunication(uint32_t AIdent) const { return Contient(FCommunications, AIdent); }
    const std::vector<uint32_t>& Sanctions() const { return FSanctions; }
    const std::vector<uint32_t>& Dossiers() const { return FDossiers; }
    const std::vector<uint32_t>& Communications() const { return FCommunications; }

private:
    static bool Contient(const std::vector<uint32_t>& AListe, uint32_t AIdent) {
        return std::find(AListe.begin(), AListe.end(), AIdent) != AListe.end();
    }
    static void AjouterUneFois(std::vector<uint32_t>& AListe, uint32_t AIdent) {
        if (!Contient(AListe, AIdent)) AListe.push_back(AIdent);
    }
    std::vector<uint32_t> FDossiers, FSanctions, FCommunications;
    std::unordered_map<uint32_t, TypeInfosEleveHistorique> FInfos;
};

namespace convertisseurs_historique {
inline constexpr const char16_t* SSeparationClasse = u"SeparationClasseHistoriqueVRT";
inline constexpr const char16_t* SSeparationEleve = u"SeparationEleveHistoriqueVRT";
inline constexpr const char16_t* SSeparationProfesseur = u"SeparationProfesseurHistoriqueVRT";
} // namespace convertisseurs_historique
