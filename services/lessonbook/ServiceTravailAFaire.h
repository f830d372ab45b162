#pragma once
// The homework items of the lesson book and of progression folders: due on whole days, placed
// last among an entry's homework, copied with their documents (and on request their pupils'
// completions, and a due date recomputed from the entry's course), placed from a progression into
// the entries of courses week by week, and deleted with their documents, completions, links and
// the entries they leave empty.

#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "services/ServiceBrivel.h"

class TServiceTravailAFaire : public TServiceBrivel, public virtual IServiceTravailAFaire {
    TLX_CLASS(TServiceTravailAFaire, TServiceBrivel)
    TLX_INTERFACES(IServiceTravailAFaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, const TDateTime& ADate, TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) override;
    void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF, const String& ALibelle,
                              const TDateTime& ADate, uint32_t& ANumeroCree) override;
    void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, TypeGenreTravailAFaire AGenreTAF,
                                   const String& ATitre, uint32_t& ANumeroCree) override;
    void CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier, bool AActualiserDate,
                                bool ACopierRelationTAFEleve, uint32_t& ANumeroCree) override;
    void CopierSurDossierProgression(uint32_t ANumeroTravail, uint32_t ANumeroDossierProgression,
                                     uint32_t& ANumeroCree) override;
    void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                  const TypeCoursDomaine& ATableauCoursDomaine) override;
    void Modifier(uint32_t ANumeroTravailAFaire, TypeTravailAFaire& ATravailAFaire) override;
    void ModifierLibelle(uint32_t ANumeroTravailAFaire, const String& ALibelle) override;
    void ModifierDate(uint32_t ANumeroTravailAFaire, const TDateTime& ADate) override;
    void ModifierTitre(uint32_t ANumeroTravailAFaire, const String& ATitre) override;
    void Supprimer(uint32_t ANumeroTravailAFaire, bool ASuppressionFichierExterne) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauTravailAFaire, bool ASuppressionFichierExterne,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The item made and placed last among the entry's homework, its date taken as given.
    uint32_t CreerDansCahier(uint32_t ACahier, TypeGenreTravailAFaire AGenre, const String& ALibelle, const TDateTime& ADate);
    // The day of the first lesson the entry's course gives in the entry's first week: its first
    // teacher's next lesson, else the course's own lesson that week; ADefaut for an entry without
    // course.
    TDateTime DateDuProchainCoursDuCahier(uint32_t ACahier, const TDateTime& ADefaut);
};
