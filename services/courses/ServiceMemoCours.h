#pragma once
// The memos of a course: free texts, each holding on a set of the year's weeks, one memo per
// course and exact set of weeks. Setting a text on weeks takes those weeks from the course's
// other memos and merges the memos of equal text; the memos follow the course when its weeks
// shrink and when courses are split, copied or moved (the transfer and copy take the weeks from
// the memo and the final weeks, unchecked against the initial ones).

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServiceMemoCours : public TServiceBrivel, public virtual IServiceMemoCours {
    TLX_CLASS(TServiceMemoCours, TServiceBrivel)
    TLX_INTERFACES(IServiceMemoCours)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Affecter(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const String& ALibelle) override;
    void Enlever(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override;
    void CorrigerDomainesPourCours(uint32_t ANumeroCours) override;
    void SupprimerDeCours(uint32_t ANumeroCours) override;
    void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(uint32_t ANumeroCoursInitial,
                                                                            const TypeDomaine& ADomaineInitial,
                                                                            uint32_t ANumeroCoursFinal,
                                                                            const TypeDomaine& ADomaineFinal) override;
    void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(uint32_t ANumeroCoursInitial,
                                                                        const TypeDomaine& ADomaineInitial,
                                                                        uint32_t ANumeroCoursFinal,
                                                                        const TypeDomaine& ADomaineFinal) override;
    void Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal, const TStringDynArray& ALibelles,
                   const TDomaineDynArray& ADomaines) override;

private:
    uint32_t CreerMemo(const String& ALibelle, uint32_t ACours, const TypeDomaine& ADomaine);
    void ModifierDomaineMemo(uint32_t AMemo, const TypeDomaine& ADomaine);
    void SupprimerMemo(uint32_t AMemo);
    void RegrouperMemosIdentiques(uint32_t ACours);
    void TransfererOuCopier(uint32_t ACoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ACoursFinal,
                            const TypeDomaine& ADomaineFinal, bool ATransfert);
    // The base's weeks: every set a memo receives is cut to them.
    TypeDomaine W() const;
};
