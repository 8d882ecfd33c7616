/*
 * Builds name-to-sprite tables from the scene's lists and answers lookups from them. OnWake fills
 * one plain table and one table per localize label, and the two GetSpriteByNameDic overloads read
 * them. GetLabelNameSpriteList and the editor lookup walk AllItemSpriteList directly, so they do
 * not depend on OnWake.
 */
#include "ui/SpriteManager.h"

#include "foundation/Debug.h"

void SpriteManager::OnWake() {
    for (std::size_t i = 0; i < AllItemSpriteList.size(); ++i) {
        for (const pf::SpriteRef& sprite : AllItemSpriteList[i].ItemSpriteList) {
            if (!sprite) continue;
            // emplace keeps the first sprite of a name: if lists 0 and 2 both hold "star", the one
            // from list 0 stays and the log shows 2 and the name.
            if (!m_AllItemSpriteDic.emplace(sprite->name, sprite).second)
                Debug::LogError("AdjustSprite Contain : {0}, {1}", i, sprite->name);
        }
    }
    m_ISSettingSpriteDic = true;
    m_AllLocalizeItemSpriteDic.clear();
    for (const ItemLocalizeSpirteInList& entry : AllSpriteLocalizeItemSpriteList) {
        for (const ItemSpirteInList& inner : entry.ItemLocalizeSpriteList) {
            // Keyed by the inner label, not the outer entry's, so inner lists that share a label
            // merge into one table.
            SpriteTable& table = m_AllLocalizeItemSpriteDic[inner.LabelName];
            for (std::size_t i = 0; i < inner.ItemSpriteList.size(); ++i) {
                const pf::SpriteRef& sprite = inner.ItemSpriteList[i];
                if (!sprite) continue;
                if (!table.emplace(sprite->name, sprite).second)
                    Debug::LogError("AdjustChildSpriteList Contain : {0}, {1}", i, sprite->name);
            }
        }
    }
}

pf::SpriteRef SpriteManager::GetSpriteByNameDic(const std::string& p_spritename, bool p_isemptysprite) const {
    if (!m_ISSettingSpriteDic) {
        Debug::LogError("Setting Already SpriteByName : {0}", p_spritename);
    } else if (auto it = m_AllItemSpriteDic.find(p_spritename); it != m_AllItemSpriteDic.end()) {
        return it->second;
    } else {
        Debug::LogError("Null SpriteByName : {0}", p_spritename);
    }
    // Reached before OnWake or on an unknown name, both already logged; the flag picks the
    // placeholder over null.
    return p_isemptysprite ? NoneSpriteImage : nullptr;
}

pf::SpriteRef SpriteManager::GetSpriteByNameDic(const std::string& p_spritename,
                                                const std::string& p_localize, bool p_isemptysprite) const {
    if (auto label = m_AllLocalizeItemSpriteDic.find(p_localize); label != m_AllLocalizeItemSpriteDic.end())
        if (auto it = label->second.find(p_spritename); it != label->second.end()) return it->second;
    Debug::LogError("Null SpriteByName 2 : {0}, {1}", p_spritename, p_localize);
    return p_isemptysprite ? NoneSpriteImage : nullptr;
}

const std::vector<pf::SpriteRef>*
SpriteManager::GetLabelNameSpriteList(const std::string& p_labelname) const {
    // The result points into AllItemSpriteList itself, so it holds only until that vector changes.
    for (const ItemSpirteInList& entry : AllItemSpriteList)
        if (entry.LabelName == p_labelname) return &entry.ItemSpriteList;
    Debug::LogError("GetLabelName List : {0}", p_labelname);
    return nullptr;
}

pf::SpriteRef SpriteManager::Editor_GetSpriteByNameDic(const std::string& p_spritename) const {
    // Takes the first match in list order, the same sprite OnWake keeps for a repeated name.
    for (const ItemSpirteInList& entry : AllItemSpriteList)
        for (const pf::SpriteRef& sprite : entry.ItemSpriteList)
            if (sprite && sprite->name == p_spritename) return sprite;
    Debug::LogError("Editor SpriteDic Null Sprite : {0}", p_spritename);
    return nullptr;
}
